// Cost of resuming many live routines in one frame's routine pass.
#include <benchmark/benchmark.h>

#include "engine/loop/Runtime.h"
#include "engine/platform/Log.h"

namespace {

using namespace Engine;

struct Host : Component {};

Routine Forever(std::uint64_t& resumes) {
    for (;;) {
        ++resumes;
        co_await NextFrame{};
    }
}

void BM_ResumeLiveRoutines(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Runtime runtime(RuntimeOptions{0.02f});
    Host& host = runtime.GetWorld().CreateObject("host").AddComponent<Host>();
    std::uint64_t resumes = 0;
    for (int i = 0; i < count; ++i) host.StartRoutine(Forever(resumes));
    Time& time = runtime.GetTime();
    RoutineScheduler& routines = runtime.GetRoutines();
    for (auto _ : state) {
        time.Advance(0.02f);
        routines.ResumeFrameWaits();
    }
    benchmark::DoNotOptimize(resumes);
    // Seconds per resume (printed with an SI prefix, e.g. "13n" is 13 ns).
    state.counters["per_resume"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeLiveRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
