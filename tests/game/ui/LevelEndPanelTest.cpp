// The level-end panel as the game ships it (its template under a canvas), over the shipped data
// assets: the chest bar, the multiplier meter and its buttons, and where the meter's report leads.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Instantiate.h"
#include "engine/sdk/LocalAdNetwork.h"
#include "engine/sdk/RecordingEventSink.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/levelend/SkinPanelController.h"
#include "game/ui/meter/ChanceMeter.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Local::PlayerData;
using Tarnel::Data::Remote::ChancemeterEntry;
using Tarnel::Data::Remote::RemoteVariables;
using Tarnel::Managers::GameManager;
using Tarnel::UI::ChanceMeter;
using Tarnel::UI::SkinPanelController;

// Builds a fresh panel for each test and keeps raw pointers into the world that owns it. Player
// data and remote variables are reached through their shared instances, so a test sets the values
// it depends on before it opens the panel.
class LevelEndPanelTest : public ::testing::Test {
protected:
    LevelEndPanelTest() {
        // The sink is in place before the panel exists, so no report of the panel can be missed.
        world.Runtime().GetSdk().SetEventSink(reports);
        PlayerData::Instance()->m_Data = {};
        // Only its state is wanted: disabled before its start, it never boots the game.
        game = &world.Create("GameManager").AddComponent<GameManager>();
        game->SetEnabled(false);
        // The panel opens only in this state; a failed level, for one, is turned away.
        game->m_State = GameManager::State::Playing;
        Engine::SceneObject& canvas = world.Create("Canvas");
        // The canvas gets a size so that the template under it can be laid out; the needle's test
        // compares places on the screen.
        canvas.AddComponent<Engine::RectTransform>().m_SizeDelta = {1080.0f, 1920.0f};
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject* made =
            Engine::Instantiate(world.World(), Engine::TemplateRef{"UI/LevelEndPanel"}, &canvas.GetTransform());
        // A template that cannot be made leaves both pointers null, and SetUp then ends the test
        // before its body uses them.
        panel = made ? made->GetComponent<SkinPanelController>() : nullptr;
        meter = panel ? panel->m_ChanceMeter.Get() : nullptr;
    }

    // The pointers are checked here because a fatal assertion cannot be used in a constructor; a
    // failure here also keeps the test body from running.
    void SetUp() override {
        ASSERT_NE(panel, nullptr) << "the template holds the panel";
        ASSERT_NE(meter, nullptr) << "the panel names its meter";
    }

    // A finish opening the panel at the end of level `levelIndex` with the level's coins.
    void Open(std::int32_t levelIndex, std::int64_t levelCoins) {
        auto& data = PlayerData::Instance()->m_Data;
        data.m_CurrentLevelIndex = levelIndex;
        data.m_InGameCurrencies.m_Coin.m_Value = levelCoins;
        // Set again on each call, because an earlier claim or collect in the same test has left
        // the level completed, and the panel would then not open.
        game->m_State = GameManager::State::Playing;
        SkinPanelController::Open(world.World());
    }
    // Reads whichever meter the fixture's pointer names at the moment, so a test can aim it at
    // another panel's meter.
    std::vector<std::string> ZoneLabels() const {
        std::vector<std::string> labels;
        for (const auto& zone : meter->m_Multipliers) labels.push_back(zone.m_ValueText->Text());
        return labels;
    }
    // Returns the shared record itself, so clearing or filling it changes what a meter reads at
    // its next set-up.
    std::vector<ChancemeterEntry>& RemoteZones() { return RemoteVariables::Instance()->m_ChancemeterData.m_Datas; }
    // The first event of the type decides, so tests with several rows clear the reports before
    // each one. No such event gives an empty result; an event without the value gives -1, which no
    // expected multiplier equals.
    std::optional<float> ReportedMultiplier(const std::string& type) const {
        for (const auto& event : reports->Events())
            if (event.value("type", "") == type) return event["parameters"].value("Multiplier Value", -1.0f);
        return std::nullopt;
    }
    int Reports(const std::string& type) const {
        int count = 0;
        // The comparison counts as 1 or 0, so the sum is the number of events of that type.
        for (const auto& event : reports->Events()) count += event.value("type", "") == type;
        return count;
    }

    // Declared first, so it is built before the members that use it and destroyed after them.
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> reports = std::make_shared<Engine::RecordingEventSink>();
    GameManager* game = nullptr;
    SkinPanelController* panel = nullptr;
    ChanceMeter* meter = nullptr;
};

TEST_F(LevelEndPanelTest, TheNeedleSwingsAcrossTheShippedZonesAndBackShowingEachBonus) {
    Open(0, 120);
    EXPECT_EQ(ZoneLabels(), (std::vector<std::string>{"x2", "x3", "x5", "x3", "x2"}));
    std::vector<float> entered;
    auto swing = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world.Frames(1);
            const float now = meter->m_SelectedMultiplyValue;
            // A value is noted only when it changes. At the far end the needle turns inside the
            // last zone, so its x2 is listed once and the way back adds four values to the first
            // five.
            if (entered.empty() || entered.back() != now) entered.push_back(now);
            // The bonus is the zone's value times the level's 120 coins, so x5 shows +600.
            EXPECT_EQ(meter->m_BonusRewardText->Text(), "+" + std::to_string(static_cast<int>(now * 120.0f)));
        }
    };
    // 18 frames are 0.36 s, just past one crossing of 0.33 s.
    swing(18);  // at speed 3 a crossing takes a third of a second
    EXPECT_EQ(entered, (std::vector<float>{2, 3, 5, 3, 2}));
    // Where the player sees it, as laid out after the frame: over the bar (the panel grew in
    // from nothing, where no place can be found for it).
    const glm::vec2 needle = meter->m_Indicator->GetComponent<Engine::RectTransform>()->LaidOutScreenRect().Center();
    // The needle's centre must lie between the left edge of the first zone and the right edge of
    // the last.
    EXPECT_GE(needle.x, meter->m_Multipliers.front().m_Collider->ScreenRect().min.x);
    EXPECT_LE(needle.x, meter->m_Multipliers.back().m_Collider->ScreenRect().max.x);
    // 35 frames in all are 0.7 s, just past two crossings.
    swing(17);
    EXPECT_EQ(entered, (std::vector<float>{2, 3, 5, 3, 2, 3, 5, 3, 2})) << "and back";
    EXPECT_EQ(meter->m_RewardText->Text(), "+120");
}

TEST_F(LevelEndPanelTest, ZoneLabelsComeFromTheRemoteRecordAndMissingOnesMultiplyByOne) {
    struct Case {
        const char* what;
        // The shipped meter has five zones. Values are matched to them in order, and zones beyond
        // the end of the record get x1.
        std::vector<float> remote;
        std::vector<std::string> labels;
        bool logged;
    };
    // Labels carry at most one decimal, and only a zero decimal is dropped: 2.25 shows as x2.2,
    // while 10 stays x10 and does not shrink to x1.
    const std::vector<Case> cases{
        {"halves and wholes", {1.5f, 2.0f, 3.0f, 2.0f, 1.5f}, {"x1.5", "x2", "x3", "x2", "x1.5"}, false},
        {"tens keep their zero", {10.0f, 20.0f, 100.0f, 0.5f, 2.25f}, {"x10", "x20", "x100", "x0.5", "x2.2"}, false},
        {"a short record", {4.0f, 6.0f}, {"x4", "x6", "x1", "x1", "x1"}, true},
        {"no zones at all", {}, {"x1", "x1", "x1", "x1", "x1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoteZones().clear();
        for (float value : c.remote) RemoteZones().push_back(ChancemeterEntry{value});
        // The log runs on through the rows, so only lines written after this point belong to the
        // row.
        const std::size_t linesBefore = world.LogLines().size();
        // A new copy of the panel for each row gives a meter that has not yet logged its missing
        // zones.
        Engine::SceneObject* made = Engine::Instantiate(world.World(), Engine::TemplateRef{"UI/LevelEndPanel"});
        ASSERT_NE(made, nullptr);
        made->SetActive(true);
        ChanceMeter& freshMeter = *made->GetComponent<SkinPanelController>()->m_ChanceMeter;
        freshMeter.Setup(100);
        freshMeter.SetupValues();  // each level end sets the zones up again
        // The label helper reads the fixture's meter, so it is pointed at the new copy; the
        // pointer is cleared after the last row.
        meter = &freshMeter;
        EXPECT_EQ(ZoneLabels(), c.labels);
        int lines = 0;
        for (std::size_t i = linesBefore; i < world.LogLines().size(); ++i)
            lines += world.LogLines()[i].find("multipliers for 5 zones") != std::string::npos;
        EXPECT_EQ(lines, c.logged ? 1 : 0) << "one line however often the meter is set up";
    }
    meter = nullptr;
}

// With no zones in the record the multiplier falls back to 1, so 80 coins pay 80 and the report
// says 1. No ads manager is in this world, so the payment comes within the claim call.
TEST_F(LevelEndPanelTest, WithoutAnyZoneAClaimPaysThePlainReward) {
    RemoteZones().clear();
    Open(0, 80);
    std::optional<std::int64_t> claimed;
    meter->onRewardClaimed.Subscribe([&](std::int64_t reward) { claimed = reward; });
    world.Frames(10);
    meter->OnBtnClickRewardClaim();
    EXPECT_EQ(claimed, 80);
    EXPECT_EQ(ReportedMultiplier("btn_rewardcalim_tapped"), 1.0f);
}

// The game without an ads manager: a claim pays at once, as the meter does when its ad request
// cannot be made.
TEST_F(LevelEndPanelTest, AClaimPaysTheRewardTimesTheZoneAndACollectThePlainReward) {
    struct Case {
        const char* what;
        std::int64_t reward;
        // Put in by hand after the needle has stopped, so it need not match a shipped zone.
        float multiplier;  // under the stopped needle
        bool claim;
        std::int64_t paid;
    };
    // The product is cut down to whole coins, not rounded: 7 at x0.5 is 3.5 and pays 3.
    const std::vector<Case> cases{
        {"120 at x2.5", 120, 2.5f, true, 300},    {"291 at x1.5 drops the half coin", 291, 1.5f, true, 436},
        {"nothing earned", 0, 5.0f, true, 0},     {"7 at x0.5", 7, 0.5f, true, 3},
        {"collect ignores the needle", 120, 5.0f, false, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the count below would include earlier rows and the multiplier would be read
        // from the first row's claim.
        reports->Clear();
        Open(2, c.reward);
        world.Frames(5);
        // The needle has to stop first, or its next step would write the value of the zone it is
        // over.
        meter->StopMeter();
        meter->m_SelectedMultiplyValue = c.multiplier;
        std::optional<std::int64_t> claimed, collected;
        // The callbacks hold references to this row's locals while the meter lives on through the
        // table, so the row drops them at its end.
        Engine::Subscriptions listening;
        listening.Listen(meter->onRewardClaimed, [&](std::int64_t reward) { claimed = reward; });
        listening.Listen(meter->onRewardCollected, [&](std::int64_t reward) { collected = reward; });
        if (c.claim)
            meter->OnBtnClickRewardClaim();
        else
            meter->OnBtnClickRewardCollect();
        // An empty result does not equal a number, so this also fails when no payment was made;
        // the line below checks that the other signal stayed silent.
        EXPECT_EQ(c.claim ? claimed : collected, c.paid);
        EXPECT_FALSE(c.claim ? collected : claimed);
        if (c.claim) {
            EXPECT_EQ(ReportedMultiplier("btn_rewardcalim_tapped"), c.multiplier);
        }
        EXPECT_EQ(Reports(c.claim ? "btn_rewardcalim_tapped" : "btn_rewardcollect_tapped"), 1);
        EXPECT_FALSE(panel->GetSceneObject().ActiveSelf()) << "the first report closes the panel";
        EXPECT_EQ(game->m_State, GameManager::State::Completed) << "and completes the level";
        listening.Clear();
    }
}

// The needle runs freely here, so the multiplier differs with the zone reached. The test reads it
// before the claim and expects the same one in the payment and in the ad's report, whatever way
// the ad ends.
TEST_F(LevelEndPanelTest, AClaimPaysOnlyWhenItsRewardedAdFinishes) {
    using Engine::AdSettings;
    struct Case {
        const char* what;
        // At 1 the network has a video ready, at 0 it has none, so the outcome given in the last
        // row does not come into play.
        double fillRate;
        AdSettings::RewardedOutcome outcome;
        bool paid;
    };
    const std::vector<Case> cases{
        {"watched to the end", 1.0, AdSettings::RewardedOutcome::Finished, true},
        {"closed early", 1.0, AdSettings::RewardedOutcome::Skipped, false},
        {"the video failed", 1.0, AdSettings::RewardedOutcome::Failed, false},
        {"no video to show", 0.0, AdSettings::RewardedOutcome::Finished, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdSettings settings;
        settings.latencySeconds = 0.0f;
        settings.fillRate = c.fillRate;
        settings.rewardedOutcome = c.outcome;
        // The network is installed before the ads manager is made, so the manager starts with this
        // row's settings.
        world.Runtime().GetSdk().SetAds(std::make_unique<Engine::LocalAdNetwork>(settings, 3), "test-key");
        Engine::SceneObject& adsObject = world.Create("Ads");
        adsObject.AddComponent<Tarnel::Managers::AdsManager>();
        world.Frames(3);  // started and loaded
        reports->Clear();
        Open(1, 100);
        world.Frames(5);
        std::optional<std::int64_t> claimed;
        Engine::Subscriptions listening;
        listening.Listen(meter->onRewardClaimed, [&](std::int64_t reward) { claimed = reward; });
        const float multiplier = meter->m_SelectedMultiplyValue;
        meter->OnBtnClickRewardClaim();
        // Time for the ad to end and its answer to reach the meter.
        world.Frames(10);
        EXPECT_EQ(claimed.has_value(), c.paid);
        if (c.paid) {
            // The expected sum comes from the meter's own calculation, because the zone under the
            // needle is not fixed by the test.
            EXPECT_EQ(*claimed, ChanceMeter::Multiplied(multiplier, 100));
        }
        // The tap is reported once in every row, even when there is no video to show.
        EXPECT_EQ(Reports("rw_chance_meter_tap"), 1);
        EXPECT_EQ(ReportedMultiplier("rw_chance_meter_tap"), multiplier) << "the ad's reports carry the multiplier";
        EXPECT_EQ(panel->GetSceneObject().ActiveSelf(), !c.paid);
        if (!c.paid) {
            EXPECT_TRUE(meter->m_BtnClaim->IsInteractable()) << "the player may claim again";
            EXPECT_FALSE(meter->m_IsWorking) << "under the stopped needle";
            // Another three seconds, so that the collect button has come out of its delay.
            world.Frames(150);
            EXPECT_TRUE(meter->m_BtnCollect->IsInteractable()) << "or collect";
            // Collecting closes the panel, so the next row opens it afresh.
            meter->OnBtnClickRewardCollect();
            EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
        }
        listening.Clear();
        // This row's manager goes, and a frame passes, before the next row installs another
        // network and adds a manager of its own.
        world.World().Destroy(adsObject);
        world.Frames(1);
    }
}

TEST_F(LevelEndPanelTest, CollectShowsAfterItsDelayWhileClaimIsThereAtOnce) {
    // Set before the panel opens, so the delay does not depend on the shipped value.
    RemoteVariables::Instance()->m_ChancemeterData.m_BtnCollectShowDelay = 3.0f;
    Open(0, 50);
    Engine::SceneObject& collect = meter->m_BtnCollect->GetSceneObject();
    Engine::SceneObject& claim = meter->m_BtnClaim->GetSceneObject();
    world.Frames(1);
    EXPECT_TRUE(claim.ActiveInHierarchy());
    EXPECT_FALSE(collect.ActiveInHierarchy());
    world.Frames(145);  // 2.92 s
    EXPECT_FALSE(collect.ActiveInHierarchy());
    // 151 frames in all are 3.02 s, just past the delay.
    world.Frames(5);
    EXPECT_TRUE(collect.ActiveInHierarchy());
}

// These rules are static functions of plain numbers, so no world is needed. The chest fills by the
// level's share of the bonus period: index 7 with a period of 5 is 2 levels into the next chest,
// hence 0.4. Index 0 is the exception and shows a tenth. A period of 0 or less gives 0, with no
// division by it.
TEST(LevelEndChest, TargetsBonusLevelsAndSkinsLeft) {
    struct Case {
        const char* what;
        std::int32_t level, paintLevel;
        float target;
        bool bonus;  // with painting open
    };
    const std::vector<Case> cases{
        {"the first level shows a tenth", 0, 5, 0.1f, false},
        {"level index 3 of 5", 3, 5, 0.6f, false},
        {"level index 5 fills the chest", 5, 5, 1.0f, true},
        {"level index 7 starts the next chest", 7, 5, 0.4f, false},
        {"a bonus period of 0 fills nothing", 4, 0, 0.0f, false},
        {"a negative bonus period fills nothing", 3, -2, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(SkinPanelController::ChestTarget(c.level, c.paintLevel), c.target);
        EXPECT_EQ(SkinPanelController::IsBonusLevel(c.level, c.paintLevel, true), c.bonus);
        // With painting closed no level counts as a bonus level, not even index 5.
        EXPECT_FALSE(SkinPanelController::IsBonusLevel(c.level, c.paintLevel, false));
    }
    // A skin is left while the index after the current one is still inside the list: 1 of 3 has
    // skin 2 to come, 2 of 3 has none. Index -1 of 1 still has the first skin ahead.
    struct Skins {
        std::int32_t index;
        std::size_t count;
        bool left;
    };
    for (const Skins& s : std::vector<Skins>{{0, 3, true}, {1, 3, true}, {2, 3, false}, {5, 3, false}, {0, 0, false},
                                             {0, 1, false}, {-1, 1, true}}) {
        SCOPED_TRACE("skin " + std::to_string(s.index) + " of " + std::to_string(s.count));
        EXPECT_EQ(SkinPanelController::HasSkinToUnlock(s.index, s.count), s.left);
    }
}

TEST_F(LevelEndPanelTest, TheChestBarFillsFromWhereItStoppedAndStartsEmptyAfterAFullChest) {
    RemoteVariables::Instance()->m_Parameters.m_PaintLevel = 5;
    Engine::Image& fill = *panel->m_FilledImage;
    Engine::TextLabel& percent = *panel->m_PercentText;
    Open(0, 10);
    // 51 frames are 1.02 s, just past the one second the bar takes to fill.
    world.Frames(51);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.1f);
    EXPECT_EQ(percent.Text(), "10%");
    // Collecting closes the panel, so the next opening has to remember where the bar stopped.
    meter->OnBtnClickRewardCollect();

    Open(5, 10);
    world.Frames(25);  // half of the second: from 10 % half way to the full chest
    // Half of the way from 0.1 to 1.0 is 0.1 + 0.45 = 0.55; the margin covers about one frame
    // either way.
    EXPECT_NEAR(fill.FillAmount(), 0.55f, 0.03f);
    world.Frames(26);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f);
    EXPECT_EQ(percent.Text(), "100%");
    meter->OnBtnClickRewardCollect();

    // Index 6 aims at one fifth, so the first frame adds very little; a bar carried over from the
    // full chest would stand near 1.
    Open(6, 10);
    world.Frames(1);
    EXPECT_LT(fill.FillAmount(), 0.05f) << "a full chest's next bar starts empty";
}

TEST_F(LevelEndPanelTest, OpensOnlyWhileTheLevelIsPlayedAndCompletesWithoutAPanel) {
    game->m_State = GameManager::State::Failed;
    // Called directly, because the fixture's helper would set the state back to Playing.
    SkinPanelController::Open(world.World());
    EXPECT_FALSE(panel->GetSceneObject().ActiveSelf()) << "a failed level has no reward to choose";

    // From here on the fixture's panel and meter pointers must not be used. The helper still
    // works, since it opens through the world and does not touch them.
    world.World().Destroy(panel->GetSceneObject());
    world.Frames(1);
    Open(1, 10);
    EXPECT_EQ(game->m_State, GameManager::State::Completed);
    EXPECT_TRUE(world.Logged("No level-end panel is loaded"));
}

// Where the paint stage of a bonus level would start, the skin-unlocked panel opens (bonus levels
// every fifth level index, shipped list of ten skins).
TEST_F(LevelEndPanelTest, ABonusLevelWithASkinLeftOpensTheSkinPanelInsteadOfCompleting) {
    struct Row {
        const char* rule;
        std::int32_t levelIndex;
        std::int32_t skinIndex;
        bool panelSet;
        bool opens;
    };
    const std::vector<Row> rows = {
        {"a bonus level with skins left", 5, 0, true, true},
        {"the next bonus level", 10, 3, true, true},
        {"not a bonus level", 4, 0, true, false},
        {"the first level is never one", 0, 0, true, false},
        {"the last skin reached", 5, 9, true, false},
        {"no panel set: the level completes", 5, 0, false, false},
    };
    Engine::SceneObject& skinObject = world.Create("SkinUnlockedPanel");
    // Becoming active is what opens this panel, so it is switched off before its script is added.
    skinObject.SetActive(false);
    auto& skinPanel = skinObject.AddComponent<Tarnel::UI::SkinUnlockedPanelScript>();
    // A bonus level needs both this period and the painting switch on the next line.
    RemoteVariables::Instance()->m_Parameters.m_PaintLevel = 5;
    RemoteVariables::Instance()->m_Parameters.m_isPaintingLevelOpen = true;
    // The row with skin index 9 is the last skin only if the list holds exactly ten.
    ASSERT_EQ(RemoteVariables::Instance()->m_Parameters.m_SkinList.size(), 10u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        skinObject.SetActive(false);
        // Without a panel there is nothing that could complete the level later, so the check must
        // complete it at once.
        panel->m_SkinUnlockedPanel = row.panelSet ? &skinPanel : nullptr;
        PlayerData::Instance()->m_Data.m_SkinIndexData = row.skinIndex;
        PlayerData::Instance()->m_Data.m_CurrentLevelIndex = row.levelIndex;
        game->m_State = GameManager::State::Playing;
        // Called directly, without opening the level-end panel, so the state changes only through
        // this decision.
        panel->CheckBonusLevel();
        EXPECT_EQ(skinObject.ActiveSelf(), row.opens);
        EXPECT_EQ(game->m_State, row.opens ? GameManager::State::Playing : GameManager::State::Completed)
            << "the skin panel completes the level when it closes";
    }
}

}  // namespace
