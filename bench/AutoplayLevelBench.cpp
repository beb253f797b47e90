// One whole shipped level played headless by the autoplay bot at a fixed 1/60 s, from the boot
// of a fresh game to the frame its level index moves on: the boot and level loading, the tap to
// play, the mud, the run and the result screen. "x real time" is game seconds per wall second;
// "x real time on cpu" the same per second of this thread's processor time, which a loaded
// machine does not distort.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "bench/BotGame.h"
#include "engine/loop/Runtime.h"
#include "game/flow/game/GameManager.h"

namespace {

using Tarnel::Managers::GameManager;

// A level the bot cannot finish would otherwise run for ever.
constexpr int kMostFrames = 60 * 60 * 10;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void BM_AutoplayWholeLevel(benchmark::State& state) {
    const auto dataFolder =
        std::filesystem::temp_directory_path() / ("mr_bench_autoplay_" + std::to_string(::getpid()));
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const auto game = StartBotGame(dataFolder);
        Engine::Runtime& runtime = *game;

        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        runtime.GetScenes().Load("LoaderScene");
        int frame = 0;
        const auto levelDone = [] {
            return GameManager::Instance() && GameManager::Instance()->m_State == GameManager::State::NextLevel;
        };
        for (; frame < kMostFrames && !levelDone(); ++frame) runtime.Frame();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        state.SetIterationTime(wall.count());
        if (frame == kMostFrames) state.SkipWithError("the bot did not finish the level");
        gameSeconds += runtime.GetTime().RealTime();
        wallSeconds += wall.count();
        frames += frame;
        runtime.Quit();
    }
    std::filesystem::remove_all(dataFolder);
    state.counters["x real time"] = gameSeconds / wallSeconds;
    state.counters["x real time on cpu"] = gameSeconds / cpuSeconds;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["us per frame"] = 1e6 * wallSeconds / frames;
}
BENCHMARK(BM_AutoplayWholeLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
