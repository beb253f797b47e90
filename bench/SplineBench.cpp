// Costs of the spline queries the game makes often: nearest points (track objects snapping onto
// the road, steering), places by distance (every follower, every frame), and rebuilding the
// bonus road's mesh each frame while its clip grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/spline/SplineExtrusion.h"

namespace {

using namespace Engine;

// A winding road of `points` control points 10 units apart.
std::vector<glm::vec3> Road(int points) {
    std::vector<glm::vec3> road;
    for (int i = 0; i < points; ++i) {
        const float z = 10.0f * static_cast<float>(i);
        road.push_back({8.0f * std::sin(z * 0.05f), 0.0f, z});
    }
    return road;
}

SplineCurve RoadCurve(int points) { return SplineCurve(Road(points), SplineType::CatmullRom, false, 32, glm::mat4(1.0f)); }

void BM_Nearest(benchmark::State& state) {
    const SplineCurve curve = RoadCurve(static_cast<int>(state.range(0)));
    float z = 0.0f;
    for (auto _ : state) {
        z = std::fmod(z + 7.3f, curve.Length());
        benchmark::DoNotOptimize(curve.Nearest({3.0f, 1.0f, z}));
    }
}
BENCHMARK(BM_Nearest)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_EvaluateAtDistance(benchmark::State& state) {
    const SplineCurve curve = RoadCurve(static_cast<int>(state.range(0)));
    float distance = 0.0f;
    for (auto _ : state) {
        distance = std::fmod(distance + 7.3f, curve.Length());
        benchmark::DoNotOptimize(curve.EvaluateAtDistance(distance));
    }
}
BENCHMARK(BM_EvaluateAtDistance)->Arg(20)->Arg(100);

void BM_CurveBuild(benchmark::State& state) {
    const std::vector<glm::vec3> road = Road(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(SplineCurve(road, SplineType::CatmullRom, false, 32, glm::mat4(1.0f)));
}
BENCHMARK(BM_CurveBuild)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ExtrusionRebuild(benchmark::State& state) {
    Runtime runtime(RuntimeOptions{0.02f});
    SceneObject& object = runtime.GetWorld().CreateObject("bonus road");
    auto& spline = object.AddComponent<Spline>();
    spline.m_Points = Road(static_cast<int>(state.range(0)));
    auto& road = object.AddComponent<SplineExtrusion>();
    road.m_Thickness = 0.5f;
    float clip = 0.0f;
    for (auto _ : state) {
        clip = clip > 0.99f ? 0.0f : clip + 0.01f;
        road.m_ClipEnd = 1.0f - clip * 0.5f;  // a new clip every frame, as when the road grows
        benchmark::DoNotOptimize(road.Mesh().positions.data());
    }
}
BENCHMARK(BM_ExtrusionRebuild)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
