// The built game in a window on a private display with the remote debug console on: the F1 key,
// pressed on the X display as a tester presses it, opens the debug panel over the game and
// closes it again while the game runs on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(DebugPanelKeyTest, F1OpensTheDebugPanelAndClosesIt) {
    if (!Testing::VirtualDisplay::Shared().Available())
        GTEST_SKIP() << "no display for a window: " << Testing::VirtualDisplay::Shared().Problem();
    if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";
    Testing::TempFolder folder;
    const std::string data = folder.Path().string();
    // Remote keys carry the app's version ("Parameters_0_1_0").
    std::string version = MR_VERSION;
    for (char& c : version)
        if (c == '.') c = '_';
    folder.Write("remote.json", "{\"Parameters_" + version + "\": {\"m_DebugConsole\": true}}");
    // The pointer rests on the window, so the key goes to it (the display has no window manager
    // to give it the focus). F1 is pressed once a second until the panel opens (a press before the
    // boot has read the remote flag only says the panel is off), then once more to close it; a few
    // frames later the game is asked to stop (Ctrl+C), which it does at the end of that frame. The
    // frame limit only bounds a run whose keys never arrive.
    const std::string log = data + "/log.txt";
    const std::string script =
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" + std::string(MR_GAME) + "' --data-dir '" + data +
        "' --seed 1 --fixed-dt 0.0166667 --frames 6000 --remote-config '" + data + "/remote.json' > '" + log +
        "' 2>&1 & game=$!\n"
        "timeout 30 xdotool search --sync --name 'Mud Runner' > /dev/null || { kill $game; exit 3; }\n"
        "waitfor() { for i in $(seq 300); do grep -q \"$1\" '" + log + "' && return 0; sleep 0.1; done; return 1; }\n"
        "press() { xdotool search --name 'Mud Runner' mousemove --window %1 270 480 key F1 2> /dev/null; }\n"
        "waitfor 'Player Data' || { kill $game; exit 4; }\n"
        "for try in $(seq 20); do press; sleep 1; grep -q 'debug panel: open' '" + log + "' && break; done\n"
        "sleep 0.5\n"
        "press\n"
        "waitfor 'debug panel: closed'\n"
        "sleep 0.3\n"
        "kill -INT $game\n"
        "wait $game\n";
    folder.Write("f1.sh", script);
    ASSERT_EQ(std::system(("bash '" + data + "/f1.sh'").c_str()), 0) << folder.Read("log.txt");

    const std::string text = folder.Read("log.txt");
    const auto open = text.find("debug panel: open");
    ASSERT_NE(open, std::string::npos) << text;
    EXPECT_NE(text.find("debug panel: closed", open), std::string::npos) << "the second F1 closes it\n" << text;
}

}  // namespace
