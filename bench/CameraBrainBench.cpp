// Cost of the camera brain's after-frame in a level: it finds the virtual cameras among all
// objects, moves each after its target and blends the live one.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/loop/Runtime.h"

namespace {

using namespace Engine;

void BM_CameraBrainAfterFrame(benchmark::State& state) {
    const auto others = static_cast<int>(state.range(0));
    Runtime runtime(RuntimeOptions{0.02f});
    World& world = runtime.GetWorld();
    for (int i = 0; i < others; ++i) world.CreateObject("prop" + std::to_string(i));
    SceneObject& runner = world.CreateObject("runner");
    for (int i = 0; i < 12; ++i) {
        VirtualCamera& camera = world.CreateObject("vcam" + std::to_string(i)).AddComponent<VirtualCamera>();
        camera.m_Follow = runner;
        camera.m_LookAt = runner;
        camera.m_FollowOffset = {0, 5, -8};
        camera.m_Priority = i == 0 ? 1 : 0;
    }
    CameraBrain& brain = world.CreateObject("Main Camera").AddComponent<CameraBrain>();
    float z = 0.0f;
    for (auto _ : state) {
        runner.GetTransform().SetPosition({0, 0, z += 0.1f});
        brain.OnAfterFrame();
    }
    benchmark::DoNotOptimize(brain.Output());
}
BENCHMARK(BM_CameraBrainAfterFrame)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
