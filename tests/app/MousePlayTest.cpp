// The built game in a window on a private display, played with real X mouse clicks (sent by
// xdotool, read by SDL like a person's mouse): the clicks pass the tap-to-play and
// wait-for-player screens and the level starts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(MousePlayTest, ClicksInTheWindowStartTheLevel) {
    if (!Testing::VirtualDisplay::Shared().Available())
        GTEST_SKIP() << "no display for a window: " << Testing::VirtualDisplay::Shared().Problem();
    if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
    Testing::TempFolder folder;
    const std::string data = folder.Path().string();
    // The game shows its window for 600 frames (without --screenshot, which hides the window from
    // the mouse) while the mouse clicks the window's centre every half second, as an impatient
    // player would: clicks on the loading screen are swallowed by it, the next ones press the play
    // buttons. A click is held for a tenth of a second, as a person's is.
    const std::string script =
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" + std::string(MR_GAME) + "' --data-dir '" + data +
        "' --seed 1 --frames 600 > '" + data + "/log.txt' 2>&1 & game=$!\n"
        "timeout 30 xdotool search --sync --name 'Mud Runner' > /dev/null || { kill $game; exit 3; }\n"
        "while kill -0 $game 2> /dev/null; do\n"
        "  xdotool search --name 'Mud Runner' mousemove --window %1 270 480 mousedown 1 sleep 0.1 mouseup 1 2> /dev/null\n"
        "  sleep 0.4\n"
        "done\n"
        "wait $game\n";
    folder.Write("play.sh", script);
    ASSERT_EQ(std::system(("bash '" + data + "/play.sh'").c_str()), 0) << folder.Read("log.txt");

    const std::string analytics = folder.Read("analytics.jsonl");
    EXPECT_NE(analytics.find("\"type\":\"btn_taptoplay_tapped\""), std::string::npos) << analytics;
    EXPECT_NE(analytics.find("\"event\":\"level_started\",\"level\":1"), std::string::npos) << analytics;
}

}  // namespace
