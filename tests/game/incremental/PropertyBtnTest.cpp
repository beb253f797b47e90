/*
 * Builds upgrade buttons from the shipped template, presses them and reads what they show. On each
 * frame a button turns its property's level and the coin balance into one of four looks: valid,
 * free, max or invalid. A press buys through the manager when the coins suffice and otherwise
 * offers a rewarded ad that grants free levels. Results are read from the assets, the recorded
 * events and the event bus. Since looks change only with a frame, a test that changes a level or
 * balance must step the world before reading the button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/data/Instantiate.h"
#include "engine/sdk/LocalAdNetwork.h"
#include "engine/sdk/RecordingEventSink.h"
#include "game/ads/AdsManager.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/incremental/PropertyBtn.h"
#include "game/incremental/ShotUpgrades.h"
#include "game/runner/Runner.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Local::PlayerData;
using Tarnel::Data::Remote::RemoteVariables;
using Tarnel::IncrementalIdle::IncrementalManager;
using Tarnel::IncrementalIdle::IncrementalProperty;
using Tarnel::UI::PropertyBtn;

// Costs {0, 50, 120} get the values 1, 1.25 and 1.5. Quarter steps are exact in a float, so the
// label texts can be compared literally.
IncrementalProperty Table(const std::string& id, std::vector<std::int64_t> costs) {
    IncrementalProperty property;
    property.m_Id = id;
    for (std::size_t i = 0; i < costs.size(); ++i)
        property.m_Values.push_back({costs[i], 1.0f + 0.25f * static_cast<float>(i)});
    return property;
}

// Counts "LevelUpIncremental" on the event bus.
struct LevelUps {
    int heard = 0;
    void On(const Tarnel::Managers::EventParams*) { ++heard; }
};

// The shipped upgrade button template over an incremental manager whose tables and balance each
// test sets; the button refreshes every frame, as the completed screen's buttons do.
class PropertyBtnTest : public ::testing::Test {
protected:
    PropertyBtnTest() {
        world.Runtime().GetSdk().SetEventSink(events);
        world.Create("EventManager").AddComponent<Tarnel::Managers::EventManager>();
        Tarnel::Managers::EventManager::StartListening(Tarnel::Managers::EventNames::kLevelUpIncremental,
                                                       Tarnel::Managers::EventListener::Bind(levelUps, &LevelUps::On));
        playerData = PlayerData::Instance();
        remote = RemoteVariables::Instance();
        EXPECT_TRUE(playerData && remote) << "the data assets must resolve";
        playerData->m_Data = {};
        remote->m_Parameters = {};
        remote->m_IncrementalData.m_List = {Table("Damage", {0, 50, 120}), Table("Level", {0, 1500})};
        manager = &world.Create("IncrementalManager").AddComponent<IncrementalManager>();
    }

    PropertyBtn& Button(const std::string& id, bool pretty = false) {
        Engine::SceneObject* object = Engine::Instantiate(world.World(), Engine::TemplateRef{"UI/UpgradeButton"});
        EXPECT_NE(object, nullptr);
        auto& button = *object->GetComponent<PropertyBtn>();
        button.m_PropertyId = id;
        button.m_PrettyValue = pretty;
        // The id is assigned after the template is instantiated, so a frame must pass before the
        // button shows that property.
        world.Frames(1);
        return button;
    }

    // Joins the names of all active state objects, so a proper look is a single name. Two active
    // at once would read like "valid+max" and none would give an empty string, and both fail a
    // comparison with one name.
    static std::string Look(const PropertyBtn& button) {
        std::string shown;
        for (const auto& [name, state] : {std::pair{"valid", &button.m_ValidState}, {"invalid", &button.m_InValidState},
                                          {"free", &button.m_FreeState}, {"max", &button.m_MaxState}})
            if ((*state)->ActiveSelf()) shown += shown.empty() ? name : std::string("+") + name;
        return shown;
    }
    static std::string Text(const std::vector<Engine::Handle<Engine::TextLabel>>& labels) {
        return labels.at(0)->Text();
    }

    std::int64_t& Coins() { return playerData->m_Data.m_Currencies.m_Coin.m_Value; }
    IncrementalProperty& Remote(std::size_t i) { return remote->m_IncrementalData.m_List.at(i); }
    // Uses value() with a default, so an event without a "type" field is passed over instead of
    // throwing.
    std::vector<nlohmann::ordered_json> Reports(const std::string& type) const {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& event : events->Events())
            if (event.value("type", "") == type) found.push_back(event);
        return found;
    }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> events = std::make_shared<Engine::RecordingEventSink>();
    LevelUps levelUps;
    PlayerData* playerData = nullptr;
    RemoteVariables* remote = nullptr;
    IncrementalManager* manager = nullptr;
};

TEST_F(PropertyBtnTest, ShowsTheNextLevelsPriceValueAndTheLevelReached) {
    struct Case {
        const char* rule;
        std::int32_t reached;
        std::int64_t coins;
        bool pretty;
        const char* look;
        const char* cost;
        const char* value;
        const char* level;
        bool usable;
    };
    // Cost and value come from the next entry, the level text from the current index + 1: at index
    // 1 of Damage that is 120, 1.5 and level 2. At index 2 there is no next entry, so the last one
    // stays on show with level 3.
    const Case cases[] = {
        {"coins equal to the price buy it", 0, 50, false, "valid", "50", "+1.25", "等级 1", true},
        {"one coin less offers it for an ad", 0, 49, false, "free", "50", "+1.25", "等级 1", true},
        {"the next level of a higher one", 1, 500, false, "valid", "120", "+1.5", "等级 2", true},
        {"at the top: the level reached, nothing to buy", 2, 5000, false, "max", "120", "+1.5", "等级 3", false},
        {"the top with no coins is no ad offer either", 2, 0, false, "max", "120", "+1.5", "等级 3", false},
    };
    PropertyBtn& button = Button("Damage");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Remote(0).m_CurrentValueIndex = c.reached;
        Coins() = c.coins;
        world.Frames(1);
        EXPECT_EQ(Look(button), c.look);
        EXPECT_EQ(Text(button.m_CostTexts), c.cost);
        EXPECT_EQ(Text(button.m_ValueTexts), c.value);
        EXPECT_EQ(Text(button.m_LevelTexts), c.level);
        // The free look is usable too, because its press is what starts the ad; only the top
        // disables the button.
        EXPECT_EQ(button.m_Btn->m_Interactable, c.usable);
        EXPECT_EQ(button.m_FreeIncrementText->Text(), "+2") << "an ad grants m_FreeIncrementValue levels";
    }
    PropertyBtn& pretty = Button("Level", true);
    // Level's next cost is 1500, which the pretty format shortens to 1.5K.
    EXPECT_EQ(Text(pretty.m_CostTexts), "1.5K");
}

TEST_F(PropertyBtnTest, AClickBuysWhatThePlayerCanPayAndReportsIt) {
    PropertyBtn& damage = Button("Damage");
    // 60 coins pay the 50 for index 1 and leave 10, too few for the 120 that follows.
    Coins() = 60;
    world.Frames(1);
    damage.m_Btn->Press();
    EXPECT_EQ(Remote(0).m_CurrentValueIndex, 1);
    EXPECT_EQ(Coins(), 10);
    const auto spend = Reports("coin");
    ASSERT_EQ(spend.size(), 1u);
    EXPECT_EQ(spend[0]["amount"], -50);
    EXPECT_EQ(spend[0]["source"], "incremental_Damage_payout");
    const auto upgrade = Reports("upgrade_Damage");
    ASSERT_EQ(upgrade.size(), 1u);
    EXPECT_EQ(upgrade[0]["level"], 1);
    EXPECT_EQ(upgrade[0]["parameters"]["incremental_level"], 2) << "the new level index + 1";
    EXPECT_EQ(levelUps.heard, 0) << "only the Level upgrade celebrates on the weapons";
    world.Frames(1);
    EXPECT_EQ(Look(damage), "free") << "10 coins do not pay 120";

    // A click the balance no longer covers (the look was not refreshed since) buys nothing and
    // reports nothing.
    PropertyBtn& level = Button("Level");
    Coins() = 1500;
    world.Frames(1);
    // No frame is stepped after this change on purpose: a refreshed button would turn to the free
    // look and the press would ask for an ad instead of reaching the manager's own coin check.
    Coins() = 1499;
    level.m_Btn->Press();
    EXPECT_EQ(Remote(1).m_CurrentValueIndex, 0);
    EXPECT_TRUE(world.Logged("Insufficient Coin (Level)"));
    EXPECT_TRUE(Reports("upgrade_Level").empty());
    EXPECT_EQ(levelUps.heard, 0);
    Coins() = 1500;
    level.m_Btn->Press();
    // Level's table has two entries, so this one purchase takes it to its top.
    EXPECT_EQ(Remote(1).m_CurrentValueIndex, 1);
    // The bus event follows a completed purchase; the refused press above left the count at 0.
    EXPECT_EQ(levelUps.heard, 1);
    ASSERT_EQ(Reports("upgrade_Level").size(), 1u);
    world.Frames(1);
    EXPECT_EQ(Look(level), "max");
    level.m_Btn->Press();
    EXPECT_EQ(Reports("upgrade_Level").size(), 1u) << "a button at the top does not click";
}

// The ad offer of a button the player cannot pay, over the local ad network answering on the
// next frame with the outcome of each row.
TEST_F(PropertyBtnTest, TheAdOfferGrantsFreeLevelsOnlyForAWatchedAd) {
    using Outcome = Engine::AdSettings::RewardedOutcome;
    struct Case {
        const char* rule;
        Outcome outcome;
        double fillRate;
        std::int32_t reached;
        std::vector<std::string> reports;
    };
    // The reports show how far each attempt got: a failed ad has a tap but no impression, a
    // skipped one has the impression but no success. With a fill rate of 0 the Finished outcome
    // never comes into play, and the tap is all that is reported.
    const Case cases[] = {
        {"a watched ad grants m_FreeIncrementValue levels", Outcome::Finished, 1.0, 2,
         {"rw_upgrade_Damage_tap", "rw_upgrade_Damage_impression", "rw_upgrade_Damage_success", "upgrade_Damage"}},
        {"a skipped ad grants nothing", Outcome::Skipped, 1.0, 0,
         {"rw_upgrade_Damage_tap", "rw_upgrade_Damage_impression", "rw_upgrade_Damage_skip"}},
        {"a failed ad grants nothing", Outcome::Failed, 1.0, 0,
         {"rw_upgrade_Damage_tap", "rw_upgrade_Damage_fail"}},
        {"no ad to show grants nothing", Outcome::Finished, 0.0, 0, {"rw_upgrade_Damage_tap"}},
    };
    auto& game = world.Create("GameManager").AddComponent<Tarnel::Managers::GameManager>();
    game.SetEnabled(false);  // only its state is wanted
    game.m_State = Tarnel::Managers::GameManager::State::Completed;
    PropertyBtn& button = Button("Damage");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Engine::AdSettings settings;
        settings.latencySeconds = 0.0f;
        settings.fillRate = c.fillRate;
        settings.rewardedOutcome = c.outcome;
        // The outcome is fixed in the settings the network is built with, so each row installs its
        // own network and then adds a new AdsManager to work with it.
        world.Runtime().GetSdk().SetAds(std::make_unique<Engine::LocalAdNetwork>(settings, 3), "test-key");
        auto& ads = world.Create("AdsManager").AddComponent<Tarnel::Managers::AdsManager>();
        Remote(0).m_CurrentValueIndex = 0;
        Coins() = 49;
        world.Frames(3);  // the network started and loaded
        // The offer depends on the balance alone: 49 coins against a price of 50 give the free
        // look even in the row that has no ad to show.
        ASSERT_EQ(Look(button), "free");
        // Cleared after loading, so that only events caused by the press are compared.
        events->Clear();
        button.m_Btn->Press();
        world.Frames(3);
        EXPECT_EQ(Remote(0).m_CurrentValueIndex, c.reached);
        EXPECT_EQ(Coins(), 49) << "an ad is no purchase";
        std::vector<std::string> reports;
        for (const auto& event : events->Events())
            if (event.value("service", "") == "publisher") reports.push_back(event.value("type", ""));
        // Compares whole lists, so a report that is extra, missing or out of order fails the row.
        EXPECT_EQ(reports, c.reports);
        if (c.reached) {
            // Two levels from index 0 lead to index 2, reported as 3. The list above holds one
            // upgrade report, so a single event covers both levels.
            EXPECT_EQ(Reports("upgrade_Damage").at(0)["parameters"]["incremental_level"], 3);
        }
        // Removes this row's AdsManager before the next row adds its own, and lets a frame pass in
        // between.
        world.World().Destroy(ads.GetSceneObject());
        world.Frames(1);
    }
}

// A remote record whose tables shrank under the saved levels, lost all their levels, or lost a
// property: the game plays on, each button shows the last level its table has and refuses to
// buy, and each problem is told once however often the buttons and readers ask.
TEST_F(PropertyBtnTest, ShrunkAndEmptyRemoteTablesShowTheirLastLevelAndRefuseToBuy) {
    // This record replaces the fixture's tables: Damage keeps two levels, FireRate has none,
    // Income starts at an index far past its end, and Level is gone altogether.
    remote->SetOutput("Incremental", R"({"m_List":[
        {"m_Id":"Damage","m_Values":[{"m_Cost":0,"m_Value":1},{"m_Cost":50,"m_Value":1.5}]},
        {"m_Id":"FireRate","m_Values":[]},
        {"m_Id":"Income","m_CurrentValueIndex":9,"m_Values":[{"m_Cost":0,"m_Value":1},{"m_Cost":40,"m_Value":1.1}]}]})");
    remote->JsonToData();
    // Each saved level misfits its table: 6 is past Damage's last index of 1, FireRate has no
    // index at all, and Level has no table.
    for (const auto& [id, saved] : {std::pair{"Damage", 6}, {"FireRate", 3}, {"Level", 2}}) {
        auto& entry = playerData->m_Data.m_IncrementalData.m_Data.emplace_back();
        entry.m_Id = id;
        entry.m_LevelIndex = saved;
    }
    manager->Init();
    // More than any price in the record, so a refusal cannot come from a lack of coins.
    Coins() = 100000;

    PropertyBtn& damage = Button("Damage");
    PropertyBtn& fireRate = Button("FireRate");
    PropertyBtn& income = Button("Income");
    PropertyBtn& level = Button("Level");
    // Taken as a baseline because the look of a button without a property is whatever the template
    // was laid out with.
    const std::string levelLooksBefore = Look(level);
    // Many refreshes and reads give every problem the chance to be logged again; the counts at the
    // end prove that it was not.
    for (int frame = 0; frame < 50; ++frame) {
        world.Frames(1);
        EXPECT_NO_THROW(Tarnel::IncrementalIdle::ShotUpgrades::Current());
    }
    EXPECT_EQ(Look(damage), "max");
    // Saved index 6 is clamped to 1, so the label says 2 and the value is that entry's 1.5.
    EXPECT_EQ(Text(damage.m_LevelTexts), "等级 2");
    EXPECT_EQ(Text(damage.m_ValueTexts), "+1.5");
    EXPECT_EQ(Look(income), "max");
    EXPECT_EQ(Text(income.m_LevelTexts), "等级 2") << "a remote level past the table is clamped too";
    EXPECT_EQ(Look(fireRate), "max");
    EXPECT_EQ(Look(level), levelLooksBefore) << "a missing property leaves the button as laid out";
    for (PropertyBtn* button : {&damage, &fireRate, &income}) {
        EXPECT_FALSE(button->m_Btn->m_Interactable);
        button->m_Btn->Press();
    }
    EXPECT_EQ(Coins(), 100000);
    EXPECT_TRUE(Reports("coin").empty());

    const auto upgrades = Tarnel::IncrementalIdle::ShotUpgrades::Current();
    EXPECT_EQ(upgrades.m_Damage, 1.5f);
    EXPECT_FALSE(upgrades.m_FireRate) << "an empty table has no value to read";
    // With no Level property to read, the runner falls back to 0 and does not use the saved level
    // 2.
    EXPECT_EQ(world.Create("Runner").AddComponent<Tarnel::RunnerGenerator::Runner>().GetIncrementalLevel(), 0);

    // Counts matching lines, since Logged only tells whether a message appeared and not how often.
    const auto lines = [&](const std::string& fragment) {
        return std::ranges::count_if(world.LogLines(),
                                     [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    EXPECT_EQ(lines("Level index 6 of Damage is outside its table of 2 levels"), 1);
    EXPECT_EQ(lines("Level index 9 of Income is outside its table of 2 levels"), 1);
    EXPECT_EQ(lines("The table of FireRate has no levels"), 1);
    EXPECT_EQ(lines("Property Not Found (Level)"), 1);
}

}  // namespace
