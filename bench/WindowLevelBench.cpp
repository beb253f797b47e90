// A shipped level in a 1080x1920 window under the virtual display (Mesa's software renderer),
// played by the autoplay bot at a fixed 1/60 s: the frames from the 600th on, when the level is
// loaded and running, each one the game logic, the drawing, the copy to the window and the swap.
// The argument is the render scale in percent, 0 for the front end's default.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "bench/BotGame.h"
#include "engine/window/WindowFrontEnd.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int kSettleFrames = 600;

void BM_WindowFrameOfAShippedLevel(benchmark::State& state) {
    if (!Testing::VirtualDisplay::Shared().Available()) {
        state.SkipWithError(("no display: " + Testing::VirtualDisplay::Shared().Problem()).c_str());
        return;
    }
    const auto dataFolder = std::filesystem::temp_directory_path() / ("mr_bench_window_" + std::to_string(::getpid()));
    {
        const auto game = StartBotGame(dataFolder);
        Engine::FrontEndOptions options;
        options.contentRoot = MR_CONTENT_DIR;
        options.window = {.width = 1080, .height = 1920, .vsync = false, .visible = false};
        options.frameSize = glm::ivec2(1080, 1920);
        if (state.range(0) > 0) options.renderScale = static_cast<float>(state.range(0)) / 100.0f;
        options.audio = false;
        Engine::WindowFrontEnd front(*game, options);
        game->GetScenes().Load("LoaderScene");
        front.Run(kSettleFrames);
        for (auto _ : state) front.Frame();
        state.counters["drawn width"] = front.DrawnSize().x;
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        game->Quit();
    }
    std::filesystem::remove_all(dataFolder);
}
BENCHMARK(BM_WindowFrameOfAShippedLevel)->Arg(0)->Arg(100)->Iterations(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
