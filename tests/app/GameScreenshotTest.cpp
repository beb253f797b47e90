// The built game in a window on a private display, pictured at chosen frames of shipped levels:
// what a player would see (mud, road, runner, grass, interface), checked at a few points rather
// than against a stored picture, so content can be restyled without redoing the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

using Engine::Color;

// Spots are given in a 540x960 picture; a larger picture (a larger window, drawn at its render
// scale) scales them.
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

bool LooksRightNear(const Engine::PixelImage& image, const Spot& spot, float scale) {
    const auto at = [scale](int v) { return static_cast<int>(static_cast<float>(v) * scale); };
    for (int y = at(spot.y - spot.within); y <= at(spot.y + spot.within); ++y)
        for (int x = at(spot.x - spot.within); x <= at(spot.x + spot.within); ++x)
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
bool TitleRed(const Color& c) { return c.r > 0.75f && c.g < 0.45f && c.b < 0.45f; }
bool NotTitleRed(const Color& c) { return !TitleRed(c); }
bool White(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool ButtonOrange(const Color& c) { return c.r > 0.85f && c.g > 0.4f && c.g < 0.65f && c.b < 0.3f; }
bool TitleYellow(const Color& c) { return c.r > 0.9f && c.g > 0.75f && c.b < 0.35f; }
bool NotTitleYellow(const Color& c) { return !TitleYellow(c); }
bool ButtonGreen(const Color& c) { return c.g > 0.7f && c.r < 0.4f && c.b < 0.45f; }
bool NotButtonGreen(const Color& c) { return !ButtonGreen(c); }
bool ZoneYellow(const Color& c) { return c.r > 0.85f && c.g > 0.6f && c.g < 0.85f && c.b < 0.3f; }
bool PriceBand(const Color& c) { return ButtonGreen(c) || ButtonOrange(c); }
bool NotBarNavy(const Color& c) { return !BarNavy(c); }

// The failed screen: its title and reason inside the screen, the RETRY button below them.
const std::vector<Spot> kFailedScreen{{"the LEVEL FAILED title", 200, 295, TitleRed, 8},
                                      {"no title at the left edge", 5, 295, NotTitleRed},
                                      {"no title at the right edge", 535, 295, NotTitleRed},
                                      {"the reason", 270, 382, White, 6},
                                      {"the RETRY button", 120, 760, ButtonOrange}};
// The level-end panel before COLLECT shows: the CHEST label, the meter's zones inside the screen,
// CLAIM below them.
const std::vector<Spot> kMeterPanel{{"the CHEST label", 270, 172, TitleYellow, 8},
                                    {"an x2 zone", 90, 482, ButtonGreen, 4},
                                    {"an x3 zone", 180, 482, ZoneYellow, 6},
                                    {"the x5 zone", 250, 460, TitleRed, 8},
                                    {"no zone at the left edge", 5, 482, NotButtonGreen},
                                    {"no zone at the right edge", 535, 482, NotButtonGreen},
                                    {"the CLAIM button", 120, 640, ButtonGreen}};
// The completed screen: its title inside the screen, the four upgrade buttons with their price
// bands between the screen's edges, and NEXT below them with a gap between.
const std::vector<Spot> kCompletedScreen{{"the LEVEL COMPLETED title", 120, 292, TitleYellow, 10},
                                         {"no title at the left edge", 5, 292, NotTitleYellow},
                                         {"no title at the right edge", 535, 292, NotTitleYellow},
                                         {"the DAMAGE button", 25, 600, BarNavy},
                                         {"the DAMAGE price", 125, 655, PriceBand},
                                         {"the INCOME button", 515, 600, BarNavy},
                                         {"no button at the right edge", 537, 600, NotBarNavy},
                                         {"the gap above NEXT", 270, 683, NotButtonGreen},
                                         {"the NEXT button", 120, 760, ButtonGreen}};

struct Shot {
    const char* level;
    int levelIndex;  // in the shipped level order
    int frame;
    bool autoplay;  // the bot plays; without it the run stays where no one taps
    std::vector<Spot> spots;
    int scale = 1;  // 2: a 1080x1920 window
    // The level played is the test level whose only dirty weapon the jet cannot wash, so that it
    // fails at the mud's exit.
    bool noWeaponLevel = false;
};

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.level << " at frame " << shot.frame << " at " << kWidth * shot.scale << "x" << kHeight * shot.scale;
}

// The shipped content with the test level as the only level.
std::string NoWeaponLevelFlags(const Testing::TempFolder& folder) {
    const auto content = folder / "content";
    std::filesystem::copy(MR_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(MR_NO_WEAPON_SCENE, content / "scenes" / "NoWeaponLevel.json");
    std::string suffix = MR_VERSION;
    for (char& c : suffix)
        if (c == '.') c = '_';
    folder.Write("remote.json", "{\"LevelOrder_" + suffix + "\": {\"m_LevelList\": [\"NoWeaponLevel\"]}}");
    return " --content '" + content.string() + "' --remote-config '" + (folder / "remote.json").string() + "'";
}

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
    const std::string size = std::to_string(kWidth * shot.scale) + "x" + std::to_string(kHeight * shot.scale);
    const std::string command = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" + std::string(MR_GAME) +
                                "' --data-dir '" + folder.Path().string() + "' --seed 1 --size " + size +
                                (shot.autoplay ? " --autoplay" : "") + (shot.noWeaponLevel ? NoWeaponLevelFlags(folder) : "") +
                                " --frames " + frames + " --screenshot '" + picture.string() + "' > '" + log.string() +
                                "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << folder.Read("log.txt");
    EXPECT_NE(folder.Read("log.txt").find("window: " + frames + " frames of " + size), std::string::npos)
        << folder.Read("log.txt");

    // The picture is the frame as drawn: a large window's at its render scale, the same shape.
    const Engine::PixelImage image = Engine::PixelImage::ReadFile(picture);
    ASSERT_EQ(image.width * kHeight, image.height * kWidth) << image.width << "x" << image.height;
    ASSERT_LE(image.width, kWidth * shot.scale);
    const float scale = static_cast<float>(image.width) / static_cast<float>(kWidth);
    for (const Spot& spot : shot.spots) {
        const Color seen = image.At(static_cast<int>(static_cast<float>(spot.x) * scale),
                                    static_cast<int>(static_cast<float>(spot.y) * scale));
        EXPECT_TRUE(LooksRightNear(image, spot, scale))
            << spot.what << " at " << spot.x << ", " << spot.y << " (within " << spot.within << ") is " << Describe(seen);
    }
}

// The shots of the shipped levels. A shot of the level's end plays 3,500 frames, and a 1080x1920
// window fills over twice the pixels of a 540x960 one. The sanitizers add no check of the game's
// own memory to a window run (the leak checker is off there), so under them only the short shots
// run.
std::vector<Shot> ShippedLevelShots() {
    std::vector<Shot> shots{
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
              {"coins of the burst", 170, 415, Gold, 35}}},
        // The test level fails as the runner leaves the mud without a weapon; the bot has not yet
        // tapped RETRY.
        Shot{"NoWeaponLevel", 0, 940, true, kFailedScreen, 1, true}};
#ifndef MR_SANITIZE
    const std::vector<Shot> longer{
        // The failed screen at a phone's size.
        Shot{"NoWeaponLevel", 0, 940, true, kFailedScreen, 2, true},
        // After the boss fight: the level-end panel with its meter running, then the completed
        // screen once the bot has collected, before it buys its first upgrade.
        Shot{"Level_1", 0, 3450, true, kMeterPanel},
        Shot{"Level_1", 0, 3585, true, kCompletedScreen}};
    shots.insert(shots.end(), longer.begin(), longer.end());
#endif
    return shots;
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, GameScreenshotTest, testing::ValuesIn(ShippedLevelShots()),
    [](const testing::TestParamInfo<Shot>& param) {
        return std::string(param.param.level) + "_Frame" + std::to_string(param.param.frame) +
               (param.param.scale == 1 ? "" : "_1080x1920");
    });

}  // namespace
