// Cost of one paint sphere's physics step over the paintable surfaces of a level: the cleaning
// jet paints every step, so this is paid 50 times a second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/loop/Runtime.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintableSurface.h"

namespace {

using namespace Engine;

// `surfaces` boxes of 64 cells along their longest side spread along a track, the brush over
// the first one; arg 1 is how many other objects the level holds.
void BM_PaintStep(benchmark::State& state) {
    const auto surfaces = static_cast<int>(state.range(0));
    const auto others = static_cast<int>(state.range(1));
    Runtime runtime(RuntimeOptions{0.02f});
    World& world = runtime.GetWorld();
    for (int i = 0; i < others; ++i) world.CreateObject("prop" + std::to_string(i));
    for (int i = 0; i < surfaces; ++i) {
        SceneObject& weapon = world.CreateObject("weapon" + std::to_string(i));
        weapon.GetTransform().SetPosition({0, 0, 5.0f * static_cast<float>(i)});
        PaintableSurface& surface = weapon.AddComponent<PaintableSurface>();
        surface.m_Shape = PaintShape::Box;
        surface.m_Size = {0.4f, 0.2f, 1.5f};
        surface.m_Resolution = 64;
        surface.Rebuild();
    }
    SceneObject& jet = world.CreateObject("jet");
    jet.GetTransform().SetPosition({0, 0.2f, 0});
    jet.GetTransform().SetLocalScale({1, 1, 0.5f});
    PaintSphere& brush = jet.AddComponent<PaintSphere>();
    brush.m_Radius = 0.3f;
    brush.m_Opacity = 0.035f;
    std::size_t painted = 0;
    for (auto _ : state) painted += brush.Paint();
    benchmark::DoNotOptimize(painted);
}
BENCHMARK(BM_PaintStep)->Args({1, 0})->Args({20, 2000})->Unit(benchmark::kMicrosecond);

}  // namespace
