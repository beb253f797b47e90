// The built game in a window on a private display, pictured at chosen frames of shipped levels:
// what a player would see (mud, road, runner, grass, interface), checked at a few points rather
// than against a stored picture, so content can be restyled without redoing the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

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
    // Some pixel within this many pixels of the spot looks right: for particles, whose exact
    // places follow the run's random stream.
    int within = 0;
};

bool LooksRightNear(const Engine::PixelImage& image, const Spot& spot) {
    for (int y = spot.y - spot.within; y <= spot.y + spot.within; ++y)
        for (int x = spot.x - spot.within; x <= spot.x + spot.within; ++x)
            if (spot.looksRight(image.At(x, y))) return true;
    return false;
}

bool Mud(const Color& c) { return c.r > c.g && c.g > c.b && c.r < 0.65f && c.b < 0.6f * c.r; }
bool Asphalt(const Color& c) { return c.r > 0.35f && c.b > c.g && c.g > c.r && c.b - c.r < 0.3f; }
bool Blue(const Color& c) { return c.b > 0.6f && c.b > 1.5f * c.r && c.b > 1.2f * c.g; }
bool Grass(const Color& c) { return c.g > 0.5f && c.g > 1.3f * c.r && c.g > 1.3f * c.b; }
bool Sky(const Color& c) { return c.b > 0.85f && c.b > c.g && c.g > c.r; }
bool BarNavy(const Color& c) { return c.r < 0.25f && c.g < 0.3f && c.b > c.r && c.b < 0.45f; }
bool CrateWood(const Color& c) { return c.r > 0.5f && c.g > 0.3f && c.g < 0.5f && c.b < 0.3f; }
bool Gold(const Color& c) { return c.r > 0.9f && c.g > 0.7f && c.g < 0.9f && c.b < 0.2f; }

struct Shot {
    const char* level;
    int levelIndex;  // in the shipped level order
    int frame;
    bool autoplay;  // the bot plays; without it the run stays where no one taps
    std::vector<Spot> spots;
};

void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.level << " at frame " << shot.frame; }

class GameScreenshotTest : public testing::TestWithParam<Shot> {};

TEST_P(GameScreenshotTest, ShowsWhatThePlayerShouldSee) {
    if (!Testing::VirtualDisplay::Shared().Available())
        GTEST_SKIP() << "no display for a window: " << Testing::VirtualDisplay::Shared().Problem();
    const Shot& shot = GetParam();
    Testing::TempFolder folder;
    folder.Write("data.json", "{\"m_CurrentLevelIndex\": " + std::to_string(shot.levelIndex) + "}");
    const auto picture = folder / "shot.png";
    const auto log = folder / "log.txt";
    // The GL driver keeps allocations until the process ends, which the leak checker of a
    // sanitizer build cannot even attribute; the game's own leaks are checked by its headless runs.
    const std::string frames = std::to_string(shot.frame);
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" + std::string(MR_GAME) +
                                "' --data-dir '" + folder.Path().string() + "' --seed 1" +
                                (shot.autoplay ? " --autoplay" : "") + " --frames " + frames + " --screenshot '" +
                                picture.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << folder.Read("log.txt");
    EXPECT_NE(folder.Read("log.txt").find("window: " + frames + " frames of 540x960"), std::string::npos)
        << folder.Read("log.txt");

    const Engine::PixelImage image = Engine::PixelImage::ReadFile(picture);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    for (const Spot& spot : shot.spots) {
        const Color seen = image.At(spot.x, spot.y);
        EXPECT_TRUE(LooksRightNear(image, spot))
            << spot.what << " at " << spot.x << ", " << spot.y << " (within " << spot.within << ") is " << Describe(seen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, GameScreenshotTest,
    testing::Values(
        // Two seconds after the loading screen (which covers everything until about frame 140)
        // and the bot's tap to play: the runner in the mud pit, seen from behind, with the level
        // bar at the top.
        Shot{"Level_4", 3, 300, true,
             {{"the mud in front of the camera", 135, 850, Mud},
              // The middle of its back: an arm's edge moves with the walk a frame earlier or later.
              {"the runner's back, above the weapon it carries", 296, 515, Blue},
              {"the grass beside the track", 20, 400, Grass},
              {"the sky", 270, 10, Sky},
              {"the level bar", 150, 100, BarNavy}}},
        // Out of the mud and running: the road under the camera, the runner ahead on it.
        Shot{"Level_1", 0, 1300, true,
             {{"the road in front of the camera", 135, 850, Asphalt},
              {"the runner", 258, 550, Blue},
              {"the grass beside the road", 20, 500, Grass}}},
        // The first crate breaks: its pieces burst out where it stood and its coins fly, below the
        // coins still lying on the road.
        Shot{"Level_1", 0, 1185, true,
             {{"pieces of the crate", 210, 400, CrateWood, 40},
              {"coins of the burst", 170, 415, Gold, 35}}}),
    [](const testing::TestParamInfo<Shot>& param) {
        return std::string(param.param.level) + "_Frame" + std::to_string(param.param.frame);
    });

}  // namespace
