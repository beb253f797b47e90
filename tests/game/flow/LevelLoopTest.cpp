/*
 * Boots the shipped game headless and drives its level loop through state flags and the game
 * manager's own calls, then checks what came out. Each test boots, runs frames until a named game
 * state is reached, acts as the player and runs on. Two records serve as evidence: the journal of
 * start and end events, filled by listeners set up at boot, and the sink of events reported to
 * outside services. The data folder is redirected to a temporary one before boot, so a test can
 * plant a save file first and read back what the game wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/sdk/LocalAdNetwork.h"
#include "engine/sdk/RecordingEventSink.h"
#include "game/ads/AdsManager.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/levelloop/ActionWaitTapToPlay.h"
#include "game/flow/levelloop/LevelLoopStateDB.h"
#include "game/ui/screens/CompletedScreen.h"
#include "support/GameStateSteps.h"
#include "support/SceneSteps.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Managers::EventListener;
using Tarnel::Managers::EventManager;
using Tarnel::Managers::EventParams;
using Tarnel::Managers::GameManager;
using GameState = GameManager::State;

// Hears every level-loop event, as "<event>:<levelindex>".
struct LoopJournal {
    std::vector<std::string> events;
    void Heard(const std::string& name, const EventParams* params) {
        // An event may arrive with no parameters or without an index; the journal then writes "-",
        // so the event still shows up in order. The any_cast demands an int and throws
        // std::bad_any_cast for another stored type.
        const bool hasIndex = params && params->count("levelindex");
        events.push_back(name + ":" + (hasIndex ? std::to_string(std::any_cast<int>(params->at("levelindex"))) : "-"));
    }
};

// The shipped boot scene, states and data in a headless world with a fresh data folder; each test
// plays the buttons itself.
class LevelLoopTest : public ::testing::Test {
protected:
    // Both steps have to come before Boot(): the save is read from the data folder during the
    // boot, and the sink must be in place to catch the first report.
    void SetUp() override {
        Engine::DataFolder::Get().SetOverride(folder.Path());
        world.Runtime().GetSdk().SetEventSink(reports);
    }
    // The override lives in an object shared by the whole process, so leaving it set would point
    // the next test at this test's folder.
    void TearDown() override { Engine::DataFolder::Get().SetOverride({}); }

    // The order matters: the assets are loaded first, then the scene, and the listeners last
    // because their names are built from the states in the loaded database. A state called "Play"
    // gives the two names "PlayStart" and "PlayEnd".
    void Boot() {
        Tarnel::Core::Utilities::AssetFolder::LoadAll();
        Testing::LoadScene(world, "LoaderScene");
        for (const auto& state : Tarnel::LevelLoop::LevelLoopStateDB::Instance()->m_Items)
            for (const char* suffix : {"Start", "End"}) Listen(state->Name() + suffix);
    }
    void Listen(const std::string& name) {
        // The listener is bound to the Hearer object itself, so each one is held by its own
        // pointer: when the vector grows, the pointers move but the bound objects stay where they
        // are.
        listeners.push_back(std::make_unique<Hearer>(Hearer{&journal, name}));
        EventManager::StartListening(name, EventListener::Bind(*listeners.back(), &Hearer::Heard));
    }
    GameManager& Game() { return *GameManager::Instance(); }
    bool RunUntil(GameState state, int limit = 600) { return Testing::RunUntilGameState(world, state, limit); }
    // Sets the flag that the wait-for-tap action checks, which takes effect once frames run. The
    // cast is to a reference, so a state holding another kind of action ends the test with
    // std::bad_cast instead of a null pointer.
    void Tap() {
        auto* state = Tarnel::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay");
        dynamic_cast<Tarnel::LevelLoop::ActionWaitTapToPlay&>(*state->m_Action).m_IsTapToPlayPassed = true;
    }
    // From the tap (or the player's act) to the completed screen's next button.
    void PlayAndComplete() {
        // With the action asking once a run, the second level waits for the player's act directly,
        // so the tap is given only where the game is really waiting for it.
        if (Game().m_State == GameState::WaitingTapToPlay) Tap();
        // A failed ASSERT here leaves only this helper. The calling test goes on and then fails at
        // its own next check.
        ASSERT_TRUE(Testing::PlayLevelToCompleted(world));
        world.Frames(2);
        Game().NextLevel();
    }
    // Scenes are read by position: 0 is the boot scene, 1 the interface scene and 2 the level.
    // With fewer than three loaded, the result is an empty string, which matches no level name.
    std::string LevelScene() {
        Engine::SceneManager& scenes = world.Runtime().GetScenes();
        return scenes.SceneCount() >= 3 ? scenes.SceneAt(2)->Name() : std::string();
    }
    // Lists one service's reports in the order they were made. A report with a token is listed by
    // the token, since that is what identifies it there (such as "pl10ev"); others are listed by
    // event name.
    std::vector<std::string> Reported(const std::string& service) const {
        std::vector<std::string> out;
        for (const auto& event : reports->Events())
            if (event["service"] == service) out.push_back(event.contains("token") ? event["token"].get<std::string>()
                                                                                   : event["event"].get<std::string>());
        return out;
    }

    // A listener receives only the parameters and not which event fired, so each Hearer carries
    // its event's name and passes both on to the shared journal.
    struct Hearer {
        LoopJournal* journal;
        std::string name;
        void Heard(const EventParams* params) { journal->Heard(name, params); }
    };

    void FirstLevelIntoTheSecond(bool everyLevel);

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the folder has to outlast whatever uses it.
    Testing::TempFolder folder;
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> reports = std::make_shared<Engine::RecordingEventSink>();
    LoopJournal journal;
    std::vector<std::unique_ptr<Hearer>> listeners;
};

// The run's first level and the way into the second, with the wait-for-tap action asking before
// every level (as shipped) or once a run.
void LevelLoopTest::FirstLevelIntoTheSecond(bool everyLevel) {
    Boot();
    auto* state = Tarnel::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay");
    auto& waitForTap = dynamic_cast<Tarnel::LevelLoop::ActionWaitTapToPlay&>(*state->m_Action);
    EXPECT_TRUE(waitForTap.m_IsActiveEveryLoop) << "as shipped";
    // Changed after the boot but before the first wait is reached, so the setting already holds
    // for level 1. That level asks for the tap in both modes; the difference shows from level 2
    // on.
    waitForTap.m_IsActiveEveryLoop = everyLevel;
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    EXPECT_EQ(LevelScene(), "Level_1");
    EXPECT_EQ(world.Runtime().GetScenes().SceneAt(1)->Name(), "UIScene");
    PlayAndComplete();
    ASSERT_TRUE(RunUntil(everyLevel ? GameState::WaitingTapToPlay : GameState::WaitingPlayerAct));

    // The index changes inside the NextLevel state: it starts with 0 and ends with 1, and the
    // second pass carries 1 throughout. The list stops at a start event because the loop is then
    // waiting. When the action asks once, the tap state is passed over without either of its
    // events, so LevelSetupEnd:1 is followed directly by WaitPlayerActStart:1.
    const std::vector<std::string> expected{
        "LevelClearStart:0",    "LevelClearEnd:0",    "LevelSetupStart:0",    "LevelSetupEnd:0",
        "WaitTapToPlayStart:0", "WaitTapToPlayEnd:0", "WaitPlayerActStart:0", "WaitPlayerActEnd:0",
        "PlayStart:0",          "PlayEnd:0",          "FinishStart:0",        "FinishEnd:0",
        "LevelCompleteStart:0", "LevelCompleteEnd:0", "NextLevelStart:0",     "NextLevelEnd:1",
        "LevelClearStart:1",    "LevelClearEnd:1",    "LevelSetupStart:1",    "LevelSetupEnd:1",
        everyLevel ? "WaitTapToPlayStart:1" : "WaitPlayerActStart:1"};
    EXPECT_EQ(journal.events, expected);
    EXPECT_EQ(GameManager::CurrentLevelIndex(), 1);
    EXPECT_EQ(LevelScene(), "Level_2");  // the first level's scene was unloaded
    EXPECT_EQ(world.Runtime().GetScenes().SceneCount(), 3);
    EXPECT_FALSE(Game().m_IsFirstOpen);
    // Level_2 is loaded but not yet played, so its start must not be in the reports at this point.
    EXPECT_EQ(Reported("app"), (std::vector<std::string>{"Level_1_Started", "Level_1_Completed"}));
}

TEST_F(LevelLoopTest, EveryLevelAsksForTheTapAndTheLevelAdvances) { FirstLevelIntoTheSecond(true); }

TEST_F(LevelLoopTest, AnActionAskingOnceLetsTheSecondLevelSkipTheTap) { FirstLevelIntoTheSecond(false); }

TEST_F(LevelLoopTest, AFailedLevelRestartsTheSameSceneWithoutAdvancing) {
    Boot();
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    Tap();
    ASSERT_TRUE(RunUntil(GameState::WaitingPlayerAct));
    // Stands in for the player's first touch of the level, the condition that WaitPlayerAct waits
    // for.
    Game().m_IsPlayerAct = true;
    ASSERT_TRUE(RunUntil(GameState::Playing));
    Game().FailLevel();
    ASSERT_TRUE(RunUntil(GameState::Failed));
    world.Frames(3);
    EXPECT_EQ(Game().m_CurrentLevelState->Name(), "LevelFail");
    Game().RestartLevel();
    // The restart goes back through the tap screen, because the shipped action asks before each
    // level. It also means the retry has not been reported as started yet, which is why the lists
    // below hold one start.
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));

    EXPECT_EQ(GameManager::CurrentLevelIndex(), 0);
    EXPECT_EQ(LevelScene(), "Level_1");
    EXPECT_EQ(Reported("app"), (std::vector<std::string>{"Level_1_Started", "Level_1_Failed"}));
    EXPECT_EQ(Reported("publisher"), (std::vector<std::string>{"level_started", "level_failed"}));
}

TEST_F(LevelLoopTest, AWaitWhoseConditionIsAlreadyMetCostsNoFrame) {
    // The states test their wait in the frame they reach it: a player who already acted during
    // the tap screen goes straight on to play, in the frame the tap is seen.
    Boot();
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    // Set before the tap, so the next wait finds its condition met on arrival.
    Game().m_IsPlayerAct = true;
    Tap();
    const auto reached = [&](const std::string& event) {
        return std::find(journal.events.begin(), journal.events.end(), event) != journal.events.end();
    };
    // Steps one frame at a time and stops at the frame in which the tap state ends. The checks
    // below then see that same frame; running further would hide a lost frame. Ten frames bound
    // the loop if the tap is not taken.
    for (int i = 0; i < 10 && !reached("WaitTapToPlayEnd:0"); ++i) world.Frames(1);
    ASSERT_TRUE(reached("WaitTapToPlayEnd:0"));
    EXPECT_TRUE(reached("WaitPlayerActEnd:0"));
    EXPECT_TRUE(reached("PlayStart:0"));
    EXPECT_EQ(Game().m_State, GameState::Playing);
    EXPECT_FALSE(Game().m_IsPlayerAct) << "the act is used up";
}

TEST_F(LevelLoopTest, TheLevelListIsOnePassThenAHundredPassesOfTheLoopPart) {
    Boot();
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    // The shipped list: ten levels, the loop starting at the third.
    const std::vector<std::string>& levels = Game().m_Levels;
    // The first pass has 10 levels and the loop part, Level_3 to Level_10, has 8, so 100 repeats
    // make 10 + 800 = 810 entries with indices 0 to 809.
    ASSERT_EQ(levels.size(), 10u + 100u * 8u);
    const std::vector<std::string> start(levels.begin(), levels.begin() + 12);
    EXPECT_EQ(start, (std::vector<std::string>{"Level_1", "Level_2", "Level_3", "Level_4", "Level_5", "Level_6",
                                               "Level_7", "Level_8", "Level_9", "Level_10", "Level_3", "Level_4"}));
    // Past the end the loop part goes on instead of failing.
    EXPECT_EQ(Game().GetLevel(810), "Level_3");
    // Index 812 lies 2 past the first index beyond the list. That index gives Level_3, so two
    // further on is Level_5. A negative index gives the first level.
    EXPECT_EQ(Game().GetLevel(812), "Level_5");
    EXPECT_EQ(Game().GetLevel(-4), "Level_1");
}

TEST_F(LevelLoopTest, TheTenthLevelIsReportedToAttributionOnce) {
    // The index counts from 0, so 8 is the ninth level. It has to be written before Boot(), which
    // reads it.
    folder.Write("data.json", R"({"m_CurrentLevelIndex":8})");
    Boot();
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    EXPECT_TRUE(Reported("attribution").empty());
    PlayAndComplete();
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    EXPECT_EQ(GameManager::CurrentLevelIndex(), 9);
    PlayAndComplete();
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    // Two levels have been completed since the boot, the ninth and the tenth, yet the list must
    // hold exactly one entry.
    EXPECT_EQ(Reported("attribution"), std::vector<std::string>{"pl10ev"});
}

// The remote placement chooses where the interstitial is asked for: as the completed screen opens
// (0), after the meter's collect (1, not met here), or as the next level begins (2); there the ads
// manager's level gate (the next level's number) and strictly-greater cooldown still decide.
TEST_F(LevelLoopTest, TheInterstitialShowsAtItsPlacementWithinTheLevelGateAndCooldown) {
    struct Case {
        const char* rule;
        std::int32_t placement;
        std::int32_t startLevel;  // row n plays level n, and its next button leads to level n + 1
        float timer;              // against a cooldown of 20 s
        int atCompleted;          // interstitials shown while the completed screen is up
        int atNextLevel;          // and after its next button
    };
    const std::vector<Case> cases{
        {"placement 2: after the next button", 2, 1, 30.0f, 0, 1},
        {"placement 0: as the completed screen opens", 0, 1, 30.0f, 1, 0},
        {"placement 1: neither here", 1, 1, 30.0f, 0, 0},
        {"placement 2, the next level (5) before the start level", 2, 6, 30.0f, 0, 0},
        {"placement 2, the next level (6) is the start level", 2, 6, 30.0f, 0, 1},
        {"placement 2, the cooldown only reached", 2, 1, 20.0f, 0, 0},
    };
    Engine::AdSettings settings;
    settings.latencySeconds = 0.0f;
    // The ad network is installed before the boot, with its latency at zero so that a requested ad
    // does not need extra frames to arrive.
    world.Runtime().GetSdk().SetAds(std::make_unique<Engine::LocalAdNetwork>(settings, 5), "test-key");
    Boot();
    // Counts the impressions reported so far in the whole run, so the cases compare differences.
    // The event name is tested first because only then are the parameters read: indexing a missing
    // key on a constant JSON object is not allowed.
    const auto interstitials = [this] {
        int count = 0;
        for (const auto& event : reports->Events())
            count += event.value("event", "") == "ad_impression" &&
                     event["parameters"].value("ad_unit_name", "") == "interstitial";
        return count;
    };
    auto& parameters = Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters;
    // The cases share one running game, so their order is part of the test. Row 4 plays level 4
    // and leads to 5, below the start level 6; row 5 leads to 6 and meets it. Inserting or moving
    // a row shifts the level numbers of those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
        parameters.m_InterPlacementId = c.placement;
        parameters.m_InterstitialStartLevel = c.startLevel;
        parameters.m_InterstitialCooldown = 20.0f;
        parameters.m_InterAutoShow = false;
        auto* ads = Tarnel::Managers::AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
        Tap();
        ASSERT_TRUE(RunUntil(GameState::WaitingPlayerAct));
        Game().m_IsPlayerAct = true;
        ASSERT_TRUE(RunUntil(GameState::Playing));
        Game().FinishLevel();
        world.Frames(2);
        ads->m_InterstitialTimer = c.timer;  // play is over: the timer stands still from here
        const int before = interstitials();
        Game().CompleteLevel();
        ASSERT_TRUE(RunUntil(GameState::Completed));
        world.Frames(3);
        EXPECT_EQ(interstitials() - before, c.atCompleted);

        // Set again so that an ad shown on the completed screen cannot block the next one through
        // the cooldown. In the placement 0 case, the 0 after the button is then due to the
        // placement alone.
        ads->m_InterstitialTimer = c.timer;
        auto* completed = Tarnel::UI::CompletedScreen::Instance();
        ASSERT_TRUE(completed && completed->m_NextButton);
        // Goes through the real button instead of calling NextLevel(), so whatever the screen does
        // on a press is included.
        completed->m_NextButton->Press();
        ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
        EXPECT_EQ(interstitials() - before - c.atCompleted, c.atNextLevel);
    }
}

TEST_F(LevelLoopTest, ThePlayerDataIsSavedPeriodicallyAndAtQuitButNeverBeforeItWasRead) {
    folder.Write("data.json", R"({"m_CurrentLevelIndex":3})");
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters.m_SavePeriod = 5.0f;
    Boot();
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    EXPECT_EQ(GameManager::CurrentLevelIndex(), 3);  // the file was read before any save

    // With the file gone, its return can only come from a new save. 255 frames of 0.02 s make 5.1
    // s, just past the 5 s period.
    std::filesystem::remove(folder / "data.json");
    world.Frames(255);  // 5.1 s
    EXPECT_TRUE(std::filesystem::exists(folder / "data.json"));

    // Removed again so that the text read below must have been written after the index moved to 4.
    // No frame runs before the quit, which leaves the periodic save no chance to write it.
    std::filesystem::remove(folder / "data.json");
    GameManager::AdvanceLevelIndex();  // 3 -> 4
    world.Runtime().Quit();
    EXPECT_NE(folder.Read("data.json").find(R"("m_CurrentLevelIndex":4)"), std::string::npos);
}

}  // namespace
