/*
 * Checks how debug options are validated, queued and applied, and what the frame rate display
 * computes. Options are first registered in a registry; an assignment in the form
 * Category/Name=VALUE can then be checked without effect, or queued and applied later to the
 * player data and render settings of a running world. The display test drives a world at a fixed
 * frame length, so its figures can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/debug/DebugRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/data/local/PlayerData.h"
#include "game/debug/DebugOptions.h"
#include "game/debug/FPSDisplay.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Debug::DebugOptions;

// What the command line may say, and what is refused before anything applies.
TEST(DebugOptions, AssignmentsAreCheckedAgainstKindAndRange) {
    Engine::DebugRegistry registry;
    DebugOptions options;
    options.Register(registry);
    struct Case {
        const char* assignment;
        const char* problem;  // empty: accepted
    };
    // Both ends of a range are accepted, so 1 and 1000 pass where 0 and 1001 fail. The coin limit
    // 4294967295 is the largest unsigned 32-bit number. Load Level is an action, so it is complete
    // without a value and refused with one. Colours take 6 or 8 digits, with or without the
    // leading #.
    const Case cases[] = {
        {"Game Settings/Current Level=1", ""},
        {"Game Settings/Current Level=1000", ""},
        {"Game Settings/Current Level=0", "from 1 to 1000"},
        {"Game Settings/Current Level=1001", "from 1 to 1000"},
        {"Game Settings/Current Level=2.5", "whole number"},
        {"Game Settings/Coin Amount=4294967295", ""},
        {"Game Settings/Coin Amount=-1", "from 0 to 4294967295"},
        {"Game Settings/Coin Amount", "expected Game Settings/Coin Amount=VALUE"},
        {"Game Settings/Load Level", ""},
        {"Game Settings/Load Level=3", "takes no value"},
        {"Fog Settings/Fog Active=false", ""},
        {"Fog Settings/Fog Active=no", "true or false"},
        {"Fog Settings/Fog Start=nan", "a number"},
        {"Light Settings/Light Color=#FFF4D6", ""},
        {"Light Settings/Light Color=FFF4D680", ""},
        {"Light Settings/Light Color=FFF4D", "6 or 8 hexadecimal"},
        {"Light Settings/Light Color=GGGGGG", "6 or 8 hexadecimal"},
        {"Fog Settings/Fog Colour=FFFFFF", "no debug option 'Fog Settings/Fog Colour'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        const std::string problem = registry.Check(c.assignment);
        // A refusal is matched by a part of its message, so the wording around that part may
        // change; acceptance has to be exactly empty.
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    EXPECT_EQ(registry.Categories(), (std::vector<std::string>{"Game Settings", "Light Settings", "Fog Settings",
                                                                "Vertical Fog Settings", "SkyBox Settings"}));
    EXPECT_EQ(registry.Find("Game Settings/Coin Amount")->step, 10000.0);
    // An exact comparison with a double: a step that had passed through a float would not equal
    // 0.005.
    EXPECT_EQ(registry.Find("Vertical Fog Settings/Vertical Fog Density")->step, 0.005);
}

TEST(DebugOptions, SettersApplyAtOnceAndQueuedOnesOnlyOnce) {
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    auto* playerData = Tarnel::Data::Local::PlayerData::Instance();
    ASSERT_NE(playerData, nullptr);
    // Starts from blank player data, so the coin value checked below can only come from the queued
    // option.
    playerData->m_Data = {};
    Engine::DebugRegistry& registry = world.Runtime().GetDebugOptions();
    DebugOptions options;
    options.Register(registry);
    // The options must be registered by the time the queue is applied, as the names are resolved
    // against the registry.
    registry.Queue({"Game Settings/Coin Amount=50000", "Fog Settings/Fog Active=false", "Fog Settings/Fog End=95",
                    "Fog Settings/Fog Color=#FF000080"});
    registry.ApplyQueued();
    EXPECT_EQ(playerData->m_Data.m_Currencies.m_Coin.m_Value, 50000);
    const Engine::RenderSettings& render = world.Runtime().GetRenderSettings();
    EXPECT_FALSE(render.m_Fog);
    EXPECT_EQ(render.m_FogEndDistance, 95.0f);
    EXPECT_FLOAT_EQ(render.m_FogColor.r, 1.0f);
    EXPECT_FLOAT_EQ(render.m_FogColor.g, 0.0f);
    // The last two digits are alpha: hexadecimal 80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(render.m_FogColor.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(registry.Find("Fog Settings/Fog End")->value, "95");
    EXPECT_TRUE(world.Logged("Debug option 'Coin Amount' set to 50000"));
    // A second boot (a jump to a level) does not apply them again.
    playerData->m_Data.m_Currencies.m_Coin.m_Value = 7;
    // The value 7 set by hand would turn back into 50000 if the queue still held its entries.
    registry.ApplyQueued();
    EXPECT_EQ(playerData->m_Data.m_Currencies.m_Coin.m_Value, 7);
}

TEST(FPSDisplay, ASteadySixtyFramesASecondReadsSixtyAfterHalfASecond) {
    Testing::TestWorld world{1.0f / 60.0f};
    Engine::SceneObject& object = world.Create("FPS");
    auto& label = object.AddComponent<Engine::TextLabel>();
    auto& display = object.AddComponent<Tarnel::Debug::FPSDisplay>();
    world.Frames(31);  // half a second, and one frame more for the summed frame times to reach it
    EXPECT_EQ(label.Text(), "60.00 FPS (16.7 ms)");
    EXPECT_NEAR(display.CurrentFPS(), 60.0f, 1e-3f);
    // The average starts at 0 and moves a tenth of the way per update: one update towards 60 gives
    // 6. The median's 0.3 is in turn a twentieth of that 6.
    EXPECT_NEAR(display.FPSAverage(), 6.0f, 1e-3f);
    // The median climbs by at most the learn rate's share of the average per update.
    EXPECT_NEAR(display.FPSMedian(), 0.3f, 1e-4f);
    display.ResetMedianAndAverage();
    EXPECT_EQ(display.FPSMedian(), 0.0f);
}

}  // namespace
