// Cost of one frame of a busy emitter (the water jet runs up to 1000 particles a second).
#include <benchmark/benchmark.h>

#include "engine/loop/Runtime.h"
#include "engine/particles/ParticleEmitter.h"

namespace {

using namespace Engine;

void BM_EmitterFrame(benchmark::State& state) {
    const auto live = static_cast<float>(state.range(0));
    Runtime runtime(RuntimeOptions{0.02f});
    auto& emitter = runtime.GetWorld().CreateObject("jet").AddComponent<ParticleEmitter>();
    emitter.m_MaxParticles = static_cast<int>(live);
    emitter.m_StartLifetime = {1.0f, 1.0f};
    emitter.m_RateOverTime = live;  // a steady state of `live` particles after a second
    emitter.m_GravityModifier = 1.0f;
    runtime.RunFrames(60);
    for (auto _ : state) runtime.Frame();
    benchmark::DoNotOptimize(emitter.ParticleCount());
    state.counters["per_particle"] =
        benchmark::Counter(live, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmitterFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
