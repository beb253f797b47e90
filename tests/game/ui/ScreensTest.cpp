// The screens one at a time, built in code over the shipped data assets, each on the event bus.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdk/RecordingEventSink.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/LocalVariables.h"
#include "game/data/local/PlayerData.h"
#include "game/flow/levelloop/ActionWaitTapToPlay.h"
#include "game/incremental/IncomeMoney.h"
#include "game/flow/levelloop/LevelLoopStateDB.h"
#include "game/flow/levelloop/State.h"
#include "game/ui/core/CoreSlider.h"
#include "game/flow/pool/ObjectPooler.h"
#include "game/ui/meter/ChanceMeter.h"
#include "game/ui/reward/RewardAnimator.h"
#include "game/ui/screens/CompletedScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/SplashScreen.h"
#include "game/ui/screens/TapToPlayScreen.h"
#include "support/TempFolder.h"
#include "UiWorld.h"

namespace {

using Tarnel::Data::Local::PlayerData;
using Tarnel::Managers::EventManager;
namespace UI = Tarnel::UI;

// Gives each test a temporary data folder, a recorder for reports, an event bus and default player
// data. The bus is in place before a test builds its screen, since the screens are driven by
// triggered events.
class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        Engine::DataFolder::Get().SetOverride(folder.Path());
        world.Runtime().GetSdk().SetEventSink(reports);
        Testing::AddEventManager(world);
        playerData = PlayerData::Instance();
        EXPECT_NE(playerData, nullptr) << "the player data must resolve";
        playerData->m_Data = {};
    }
    // The body runs before the members are destroyed, so the override is gone before the temporary
    // folder is.
    ~ScreensTest() override { Engine::DataFolder::Get().SetOverride({}); }

    // Both accessors return references, so tests set the balances through them as well as read
    // them.
    std::int64_t& Banked() { return playerData->m_Data.m_Currencies.m_Coin.m_Value; }
    std::int64_t& InGame() { return playerData->m_Data.m_InGameCurrencies.m_Coin.m_Value; }
    // Missing keys read as empty text, so events of another shape are passed over and do not
    // throw.
    int CustomReports(const std::string& type) const {
        int count = 0;
        for (const auto& event : reports->Events())
            count += event.value("event", "") == "custom" && event.value("type", "") == type;
        return count;
    }

    // Declared before the world, so it is destroyed after it and the folder outlives whatever the
    // world still holds.
    Testing::TempFolder folder;
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> reports = std::make_shared<Engine::RecordingEventSink>();
    PlayerData* playerData = nullptr;
};

TEST_F(ScreensTest, TheSplashLoadsOnceOrOnEveryLevelClear) {
    // Both passes share one world, which is why each splash is destroyed at the end of its pass.
    for (const bool everyLoad : {false, true}) {
        Engine::Image* fill = nullptr;
        auto& splash = Testing::BuildScreen<UI::SplashScreen>(world, "Splash", [&](UI::SplashScreen& s) {
            s.m_ShowEveryLoad = everyLoad;
            Engine::SceneObject& bar = world.Create("LoadingBar", &s.GetTransform());
            fill = &bar.AddComponent<Engine::Image>();
            fill->m_FillAmount = 0.0f;
            s.m_LoadingSlider = &bar.AddComponent<Tarnel::Core::UI::CoreSlider>();
            s.m_LoadingSlider->m_Fill = fill;
        });
        const std::string what = everyLoad ? "every load" : "once";
        EXPECT_TRUE(splash.IsShown()) << what << ": shown as soon as it is enabled";
        world.Frames(50);  // 1 s: half the bar
        EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.02f) << what;
        // 112 frames in all make 2.24 s, just past the 2.2 s of loading.
        world.Frames(62);  // 2.2 s in all, and a frame for the sums of 0.02 s: full, and gone
        EXPECT_FALSE(splash.IsShown()) << what;
        EXPECT_FALSE(Testing::PanelOf(splash).ActiveSelf()) << what;

        EventManager::TriggerEvent("LevelClearStart");
        // No frame runs between the event and this check, so the splash has to react within the
        // trigger itself.
        EXPECT_EQ(splash.IsShown(), everyLoad) << what;
        EXPECT_EQ(splash.m_ShowCount, everyLoad ? 2 : 1) << what;
        // 115 frames are 2.3 s, enough for a second full loading; in the other pass the splash
        // simply has to stay hidden.
        world.Frames(115);
        EXPECT_FALSE(splash.IsShown()) << what;
        // A splash left alive would still hear the next pass's LevelClearStart.
        world.World().Destroy(splash.GetSceneObject());
        world.Frames(1);
    }
}

TEST_F(ScreensTest, TapToPlayPassesTheWaitOnlyWhenThatIsTheStatesAction) {
    auto* states = Tarnel::LevelLoop::LevelLoopStateDB::Instance();
    ASSERT_NE(states, nullptr);
    Tarnel::Core::LevelLoop::State* waitForTap = states->GetItem("WaitTapToPlay");
    // The state holds its action by a base type; the cast and the check after it establish that
    // the shipped state really carries the tap action.
    auto* tapAction = dynamic_cast<Tarnel::LevelLoop::ActionWaitTapToPlay*>(waitForTap->m_Action.Get());
    ASSERT_NE(tapAction, nullptr);
    auto& screen = Testing::BuildScreen<UI::TapToPlayScreen>(world, "TapToPlay");

    // tapAction keeps pointing at the original, so its flag can be read while the state holds
    // another action.
    waitForTap->m_Action = states->GetItem("WaitPlayerAct")->m_Action;  // a state list set up otherwise
    screen.OnClickPlayBtn();
    EXPECT_FALSE(tapAction->m_IsTapToPlayPassed);
    EXPECT_EQ(CustomReports("btn_taptoplay_tapped"), 1);  // the tap is reported all the same

    // Puts the shipped action back, which also leaves the shared state list as it was found.
    waitForTap->m_Action = tapAction;
    screen.OnClickPlayBtn();
    EXPECT_TRUE(tapAction->m_IsTapToPlayPassed);
    EXPECT_EQ(CustomReports("btn_taptoplay_tapped"), 2);
}

TEST_F(ScreensTest, TheCompletedScreenBanksTheLevelsCoinsInTheSoftLaunchStageOnly) {
    struct Case {
        const char* what;
        Tarnel::Data::ProductionType stage;
        bool leftAtOnce;  // the next button pressed before the bank
        std::int64_t banked, inGame;
    };
    using Tarnel::Data::ProductionType;
    // Banking moves the level's 120 coins over: 1000 + 120 = 1120, with 0 left in the level. Where
    // nothing is banked, both balances stay as they were.
    const std::vector<Case> cases{
        {"soft launch", ProductionType::SoftLaunch, false, 1120, 0},
        {"soft launch, left within 0.05 s", ProductionType::SoftLaunch, true, 1000, 120},
        {"prototype", ProductionType::Prototype, false, 1000, 120},
        {"launch", ProductionType::Launch, false, 1000, 120},
    };
    // One screen serves all the cases, so it must be ready to bank again after each
    // LevelCompleteEnd.
    auto& screen = Testing::BuildScreen<UI::CompletedScreen>(world, "Completed");
    world.Frames(1);
    for (const Case& c : cases) {
        Tarnel::Data::LocalVariables::Instance()->m_ProductionType = c.stage;
        Banked() = 1000;
        InGame() = 120;
        // Removing the last case's save makes the later check speak for this case alone; a file
        // that is not there is no error.
        std::filesystem::remove(folder / "data.json");
        EventManager::TriggerEvent("LevelCompleteStart");
        EXPECT_TRUE(screen.IsShown()) << c.what;
        world.Frames(1);
        // Only one frame, 0.02 s, has passed, so the bank due at 0.05 s is still pending and
        // leaving must cancel it. The five frames that follow bring the total to 0.12 s, time
        // enough for it to show if it were not cancelled.
        if (c.leftAtOnce) EventManager::TriggerEvent("LevelCompleteEnd");
        world.Frames(5);
        EXPECT_EQ(Banked(), c.banked) << c.what;
        EXPECT_EQ(InGame(), c.inGame) << c.what;
        EXPECT_EQ(std::filesystem::exists(folder / "data.json"), c.banked != 1000) << c.what << ": saved after banking";
        // In the case that left early this is a second end event, and the screen must simply stay
        // hidden.
        EventManager::TriggerEvent("LevelCompleteEnd");
        EXPECT_FALSE(screen.IsShown()) << c.what;
    }
}

// The reward banked is the one the meter reported for this level, else the level's own coins, and
// a screen shown twice in one level banks it once; the coins fly to the counter as it is banked.
TEST_F(ScreensTest, TheCompletedScreenBanksThisLevelsMeterRewardOnce) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> reportedLevelsAgo;  // none: no report
        int shows;
        std::int64_t banked;
    };
    // A reward of 300 replaces the level's 120 coins, it is not added to them: 1000 + 300 = 1300.
    // Without a report for this level the result is 1000 + 120 = 1120.
    const std::vector<Case> cases{
        {"the claimed reward of this level", 0, 1, 1300},
        {"no report: the level's coins", std::nullopt, 1, 1120},
        {"a report of the level before", 1, 1, 1120},
        {"shown again after it banked", 0, 2, 1300},
    };
    // The other stages bank nothing, so the stage is fixed before the screen is used.
    Tarnel::Data::LocalVariables::Instance()->m_ProductionType = Tarnel::Data::ProductionType::SoftLaunch;
    auto& meter = world.Create("Meter").AddComponent<UI::ChanceMeter>();
    Engine::SceneObject& showerObject = world.Create("Shower");
    // Inactive until the pool is assigned, so the shower does not wake without it.
    showerObject.SetActive(false);
    auto& pool = showerObject.AddComponent<Tarnel::Plugins::Pool::ObjectPooler>();
    pool.ObjectToPool = Engine::TemplateRef{"UI/RewardCoin"};
    auto& shower = showerObject.AddComponent<Tarnel::Plugins::RewardAnimator::RewardAnimator>();
    shower.m_Pool = &pool;
    showerObject.SetActive(true);
    auto& screen = Testing::BuildScreen<UI::CompletedScreen>(world, "Completed", [&](UI::CompletedScreen& s) {
        s.m_ChanceMeter = &meter;
        s.m_RewardAnimator = &shower;
    });
    world.Frames(1);
    std::int32_t level = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases play on levels 13, 23, 33 and 43. The gap keeps a report left from one case
        // from matching the next: the second case, on level 23, must ignore the claim made on
        // level 13.
        level += 10;
        Banked() = 1000;
        InGame() = 120;
        if (c.reportedLevelsAgo) {
            // The claim counts for the level that is current when it is raised, so the index is
            // set to the reported level first and to the played one afterwards. The third case
            // claims on level 32 and completes level 33.
            playerData->m_Data.m_CurrentLevelIndex = level - *c.reportedLevelsAgo;
            meter.onRewardClaimed.Raise(300);
        }
        playerData->m_Data.m_CurrentLevelIndex = level;
        bool coinsFlew = false;
        // A second showing must not bank again: another 300 would make 1600.
        for (int show = 0; show < c.shows; ++show) {
            EventManager::TriggerEvent("LevelCompleteStart");
            for (int frame = 0; frame < 8; ++frame) {
                world.Frames(1);
                // The flag gathers over the frames, since coins need only be out in some of them.
                for (const auto& coin : pool._pooledObjects) coinsFlew = coinsFlew || coin->ActiveSelf();
            }
            EventManager::TriggerEvent("LevelCompleteEnd");
            world.Frames(1);
        }
        EXPECT_EQ(Banked(), c.banked);
        // The level's coins are cleared even when the meter's reward was banked in their place.
        EXPECT_EQ(InGame(), 0);
        EXPECT_TRUE(coinsFlew) << "coins fly as the reward is banked";
        EXPECT_FALSE(screen.IsShown());
        // Coins still flying from this case would otherwise pass for the next one's.
        world.Frames(200);  // the shower ends
    }
}

// A money burst whose particles live at most 0.5 s.
class MoneyIncomeTest : public ScreensTest {
protected:
    MoneyIncomeTest() {
        screen = &Testing::BuildScreen<UI::GameScreen>(world, "Game", [this](UI::GameScreen& s) {
            Engine::SceneObject& burst = world.Create("MoneyBurst", &Testing::PanelOf(s).GetTransform());
            // This emitter is only the model for the bursts; kept inactive, it does not play and
            // so does not count in Bursts.
            burst.SetActive(false);
            auto& emitter = burst.AddComponent<Engine::ParticleEmitter>();
            emitter.m_StartLifetime = {0.3f, 0.5f};
            s.m_MoneyParticle = &emitter;
            s.m_MoneyParticleContainer = &Testing::PanelOf(s);
        });
        world.Frames(1);
        // The event shows the screen, so each test starts with the display up.
        EventManager::TriggerEvent("PlayStart");
    }
    int Bursts() {
        int count = 0;
        for (const auto* emitter : world.World().FindAll<Engine::ParticleEmitter>()) count += emitter->IsPlaying();
        return count;
    }

    UI::GameScreen* screen = nullptr;
    Engine::Transform& from = world.Create("Obstacle").GetTransform();
};

// The longest particle life, 0.5 s, sets the moment of payment. After 10 + 14 frames, 0.48 s,
// nothing has arrived; two more make 0.52 s and the coins are in. The end of play at 0.2 s hides
// the screen but must not drop the pending credit.
TEST_F(MoneyIncomeTest, CoinsArriveWhenTheBurstHasFlownEvenIfPlayEndedMeanwhile) {
    screen->CreateMoneyIncome(25, from);
    EXPECT_EQ(InGame(), 0);
    EXPECT_EQ(Bursts(), 1);
    world.Frames(10);  // 0.2 s
    EventManager::TriggerEvent("PlayEnd");
    EXPECT_FALSE(screen->IsShown());
    world.Frames(14);  // 0.48 s
    EXPECT_EQ(InGame(), 0);
    world.Frames(2);
    EXPECT_EQ(InGame(), 25);
    EXPECT_EQ(Bursts(), 0);  // the copy went with its credit
}

TEST_F(MoneyIncomeTest, WithoutABurstTheCoinsArriveAtOnce) {
    screen->m_MoneyParticle = nullptr;
    screen->CreateMoneyIncome(25, from);
    // No frame has run, so the credit is made inside the call itself.
    EXPECT_EQ(InGame(), 25);
}

// The shipped income label: while the display is up it carries the coins to the counter, and the
// burst only shows them.
class IncomeLabelTest : public MoneyIncomeTest {
protected:
    // These fields are set after the screen was built and play began, so CreateMoneyIncome has to
    // read them when it is called.
    IncomeLabelTest() {
        Engine::SceneObject& panel = Testing::PanelOf(*screen);
        Engine::SceneObject& container = world.Create("Incomes", &panel.GetTransform());
        container.AddComponent<Engine::RectTransform>();
        Engine::SceneObject& counter = world.Create("CoinIcon", &panel.GetTransform());
        counter.GetTransform().SetPosition({500.0f, 900.0f, 0.0f});
        screen->m_RefMoneyIncome = Engine::TemplateRef{"UI/IncomeLabel"};
        screen->m_MoneyIncomeContainer = &container;
        screen->m_CurrencyBarPoint = &counter;
    }
    std::vector<Tarnel::Game::IncomeMoney*> Labels() { return world.World().FindAll<Tarnel::Game::IncomeMoney>(); }
};

TEST_F(IncomeLabelTest, TheLabelCarriesTheCoinsToTheCounterOnce) {
    struct Case {
        const char* rule;
        bool curvesEndOffOne;
    };
    const Case cases[] = {{"the shipped curves", false},
                          {"curves that do not end on 1 still land, and pay", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The cases share one world and screen, so the balance starts again from 0.
        InGame() = 0;
        screen->CreateMoneyIncome(25, from);
        // Stops the test here if there is no label, because front() on an empty list is undefined.
        ASSERT_EQ(Labels().size(), 1u);
        Tarnel::Game::IncomeMoney& label = *Labels().front();
        EXPECT_EQ(label.m_Text->Text(), "+ 25$");
        // Held at 0.5, the curve never brings the label fully across, so landing and payment must
        // depend on its progress and not on the position it reaches.
        if (c.curvesEndOffOne) label.m_PosCurveX = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
        // At 1.6 a second the flight takes 1 / 1.6 = 0.625 s and the burst at most 0.5 s; 60
        // frames are 1.2 s. If the burst paid as well, the balance would be 50.
        world.Frames(60);  // the burst is over, the label (1.6 a second) has landed
        EXPECT_EQ(InGame(), 25) << "paid by the label alone";
        EXPECT_EQ(Bursts(), 0);
        world.Frames(10);
        // The label is destroyed by now, so the reference taken above must not be used from here
        // on.
        EXPECT_TRUE(Labels().empty()) << "gone after landing";
        EXPECT_EQ(InGame(), 25);
    }
}

TEST_F(IncomeLabelTest, LabelsCutShortByTheEndOfPlayPayAndNoneFlyOverAHiddenDisplay) {
    screen->CreateMoneyIncome(25, from);
    // After 0.1 s neither the label nor the burst is done, so nothing has been paid yet.
    world.Frames(5);
    EXPECT_EQ(InGame(), 0);
    EventManager::TriggerEvent("PlayEnd");
    // Checked without a frame in between: the payment happens while the PlayEnd event is handled.
    EXPECT_EQ(InGame(), 25) << "the label's coins are paid as it goes";
    // 0.8 s is longer than the burst lives, so a second payment from it would show here.
    world.Frames(40);
    EXPECT_EQ(InGame(), 25);
    EXPECT_TRUE(Labels().empty());

    screen->CreateMoneyIncome(10, from);  // the boss pays after play ended: the burst carries it
    EXPECT_TRUE(Labels().empty());
    // 30 frames, 0.6 s, outlast the burst's 0.5 s, and its 10 coins join the 25 already paid.
    world.Frames(30);
    EXPECT_EQ(InGame(), 35);
}

}  // namespace
