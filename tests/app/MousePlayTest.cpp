// The built game in a window on a private display, played with real X mouse clicks (sent by
// xdotool, read by SDL like a person's mouse) from tap to play to the next level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(MousePlayTest, ClicksPlayALevelFromTapToPlayToTheNextLevel) {
    if (!Testing::VirtualDisplay::Shared().Available())
        GTEST_SKIP() << "no display for a window: " << Testing::VirtualDisplay::Shared().Problem();
    if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
    Testing::TempFolder folder;
    const std::string data = folder.Path().string();
    // The game shows its window (without --screenshot, which hides it from the mouse) for 4800
    // frames at a fixed 1/60 s, so the level fits on any machine, while the mouse clicks every half
    // second where the completed screen's NEXT button appears, a player who never steers: the
    // full-screen play buttons take the first clicks after the loading screen, the runner keeps to
    // the middle of the track, its clicks fire at the boss, and NEXT takes the click after the
    // level ends. A click is held for a tenth of a second, as a person's is.
    const std::string script =
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" + std::string(MR_GAME) + "' --data-dir '" + data +
        "' --seed 1 --fixed-dt 0.0166667 --frames 4800 > '" + data + "/log.txt' 2>&1 & game=$!\n"
        "timeout 30 xdotool search --sync --name 'Mud Runner' > /dev/null || { kill $game; exit 3; }\n"
        "while kill -0 $game 2> /dev/null; do\n"
        "  xdotool search --name 'Mud Runner' mousemove --window %1 270 760 mousedown 1 sleep 0.1 mouseup 1 2> /dev/null\n"
        "  sleep 0.4\n"
        "done\n"
        "wait $game\n";
    folder.Write("play.sh", script);
    ASSERT_EQ(std::system(("bash '" + data + "/play.sh'").c_str()), 0) << folder.Read("log.txt");

    const std::string analytics = folder.Read("analytics.jsonl");
    for (const char* line : {"\"type\":\"btn_taptoplay_tapped\",\"level\":1", "\"event\":\"level_completed\",\"level\":1",
                             "\"type\":\"btn_nextlevel_tapped\",\"level\":1", "\"event\":\"level_started\",\"level\":2"})
        EXPECT_NE(analytics.find(line), std::string::npos) << line << " is not in\n" << analytics;
}

}  // namespace
