// The built game in a window on a private display, pictured at a chosen frame of a shipped
// level: what a player would see (road, runner, interface), checked at a few points rather
// than against a stored picture, so content can be restyled without redoing the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/PixelImage.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

using Engine::Color;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

std::string Describe(const Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

struct Spot {
    const char* what;
    int x, y;  // pixels from the top-left of the 540x960 picture
    bool (*looksRight)(const Color&);
};

bool Sandy(const Color& c) { return c.r > 0.75f && c.r > c.g && c.g > c.b && c.b < 0.8f * c.r; }
bool Blue(const Color& c) { return c.b > 0.6f && c.b > 1.5f * c.r && c.b > 1.2f * c.g; }
bool Grass(const Color& c) { return c.g > 0.5f && c.g > 1.3f * c.r && c.g > 1.3f * c.b; }
bool Sky(const Color& c) { return c.b > 0.85f && c.b > c.g && c.g > c.r; }
bool BarNavy(const Color& c) { return c.r < 0.25f && c.g < 0.3f && c.b > c.r && c.b < 0.45f; }

// Level_4 at frame 180: the runner in the mud at the start of the track, seen from behind,
// with the level bar at the top of the game screen. (Until about frame 140 the loading screen
// covers everything.)
TEST(GameScreenshotTest, AShippedLevelShowsItsRoadRunnerAndInterface) {
    if (!Testing::VirtualDisplay::Shared().Available())
        GTEST_SKIP() << "no display for a window: " << Testing::VirtualDisplay::Shared().Problem();
    Testing::TempFolder folder;
    folder.Write("data.json", R"({"m_CurrentLevelIndex": 3})");  // the fourth level: Level_4
    const auto shot = folder / "shot.png";
    const auto log = folder / "log.txt";
    // The GL driver keeps allocations until the process ends, which the leak checker of a
    // sanitizer build cannot even attribute; the game's own leaks are checked by its headless runs.
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" + std::string(MR_GAME) +
                                "' --data-dir '" + folder.Path().string() + "' --seed 1 --frames 180 --screenshot '" +
                                shot.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << folder.Read("log.txt");
    EXPECT_NE(folder.Read("log.txt").find("window: 180 frames of 540x960"), std::string::npos) << folder.Read("log.txt");

    const Engine::PixelImage image = Engine::PixelImage::ReadFile(shot);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    for (const Spot& spot : {Spot{"the road in front of the camera", 135, 850, Sandy},
                             Spot{"the runner, above the weapon it carries", 270, 385, Blue},
                             Spot{"the grass beside the road", 20, 400, Grass},
                             Spot{"the sky", 270, 10, Sky},
                             Spot{"the level bar", 150, 100, BarNavy}}) {
        const Color seen = image.At(spot.x, spot.y);
        EXPECT_TRUE(spot.looksRight(seen)) << spot.what << " at " << spot.x << ", " << spot.y << " is " << Describe(seen);
    }
}

}  // namespace
