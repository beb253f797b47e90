/*
 * Drives the manager against two shared assets: PlayerData holds the coins and the saved levels,
 * RemoteVariables the upgrade tables with their current levels. Init carries saved levels into the
 * tables, and IncrementValue then raises a level, charging coins unless the step is free. A
 * successful upgrade rewrites the saved list and notifies subscribers, and a paid one also reports
 * the spend to the event sink. The tests change the assets directly and read the effects back from
 * them, the recorded events and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/sdk/RecordingEventSink.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/incremental/IncrementalManager.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Local::PlayerData;
using Tarnel::Data::Remote::RemoteVariables;
using Tarnel::IncrementalIdle::IncrementalManager;
using Tarnel::IncrementalIdle::IncrementalProperty;
using Tarnel::IncrementalIdle::IncrementalValue;

// Level i is worth 1.0 + i, so costs {0, 50, 120} come with values 1, 2 and 3, and an upgrade
// announced with 2.0f has reached index 1.
IncrementalProperty Property(const std::string& id, std::vector<std::int64_t> costs, std::int32_t current = 0) {
    IncrementalProperty property;
    property.m_Id = id;
    property.m_CurrentValueIndex = current;
    for (std::size_t i = 0; i < costs.size(); ++i)
        property.m_Values.push_back({costs[i], 1.0f + static_cast<float>(i)});
    return property;
}

Tarnel::Data::Local::IncrementalProperty Saved(const std::string& id, std::int32_t level) {
    Tarnel::Data::Local::IncrementalProperty saved;
    saved.m_Id = id;
    saved.m_LevelIndex = level;
    return saved;
}

// The manager in a scene, over the shipped player-data and remote-variables assets, which each
// test resets to its own tables and balance.
class IncrementalManagerTest : public ::testing::Test {
protected:
    IncrementalManagerTest() {
        world.Runtime().GetSdk().SetEventSink(events);
        playerData = PlayerData::Instance();
        remote = RemoteVariables::Instance();
        EXPECT_TRUE(playerData && remote) << "the data assets must resolve";
        playerData->m_Data = {};
        remote->m_Parameters = {};
        remote->m_IncrementalData.m_List = {Property("Damage", {0, 50, 120}), Property("FireRate", {0, 40}),
                                            Property("Level", {0})};
        manager = &world.Create("IncrementalManager").AddComponent<IncrementalManager>();
        manager->onPropertyUpgraded.Subscribe(
            [this](const std::string& id, const IncrementalValue& value) { upgrades.emplace_back(id, value.m_Value); });
    }

    // Returned by reference, so a test sets and reads the very balance that the manager charges.
    std::int64_t& Coins() { return playerData->m_Data.m_Currencies.m_Coin.m_Value; }
    std::vector<Tarnel::Data::Local::IncrementalProperty>& SavedList() {
        return playerData->m_Data.m_IncrementalData.m_Data;
    }
    IncrementalProperty& Remote(std::size_t i) { return remote->m_IncrementalData.m_List.at(i); }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> events = std::make_shared<Engine::RecordingEventSink>();
    PlayerData* playerData = nullptr;
    RemoteVariables* remote = nullptr;
    IncrementalManager* manager = nullptr;
    std::vector<std::pair<std::string, float>> upgrades;
};

TEST_F(IncrementalManagerTest, FirstRunInitFillsTheSavedListInRemoteOrder) {
    manager->Init();
    ASSERT_EQ(SavedList().size(), 3u);
    const char* ids[] = {"Damage", "FireRate", "Level"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(SavedList()[i].m_Id, ids[i]);
        EXPECT_EQ(SavedList()[i].m_LevelIndex, 0);
    }
}

TEST_F(IncrementalManagerTest, InitAppliesSavedLevelsAndSkipsUnknownIds) {
    Remote(1).m_CurrentValueIndex = 1;  // no saved entry: keeps the remote level
    // The three entries cover three cases: no table has the id Gone, index 1 fits Damage, and 7
    // overshoots Level, whose only index is 0.
    SavedList() = {Saved("Gone", 4), Saved("Damage", 1), Saved("Level", 7)};
    manager->Init();
    EXPECT_EQ(Remote(0).m_CurrentValueIndex, 1);
    EXPECT_EQ(Remote(1).m_CurrentValueIndex, 1);
    EXPECT_EQ(Remote(2).m_CurrentValueIndex, 0) << "a level beyond the table is clamped to it";
    EXPECT_TRUE(world.Logged("Level index 7 of Level is outside its table of 1 levels; level index 0 is used"));
    EXPECT_EQ(SavedList().size(), 3u) << "Init writes nothing back";

    manager->IncrementValue("Damage", true);  // any upgrade rewrites the saved list
    ASSERT_EQ(SavedList().size(), 3u);
    // The rewritten list follows the remote order, so Damage now stands where the unknown Gone
    // entry was.
    EXPECT_EQ(SavedList()[0].m_Id, "Damage");
    EXPECT_EQ(SavedList()[0].m_LevelIndex, 2);
}

TEST_F(IncrementalManagerTest, BoughtStepsChargeTheNextLevelsCost) {
    struct Case {
        std::int64_t coins;
        bool bought;
        std::int64_t coinsAfter;
    };
    // From index 0 the price is entry 1's cost of 50: 50 coins leave 0, 51 leave 1, and 49 are
    // refused and stay untouched.
    const Case cases[] = {{50, true, 0}, {51, true, 1}, {49, false, 49}};
    for (const auto& c : cases) {
        // The manager raises the level in the remote asset itself, so without this reset the
        // second row would be asked for 120 instead of 50.
        Remote(0).m_CurrentValueIndex = 0;
        Coins() = c.coins;
        upgrades.clear();
        events->Clear();
        manager->IncrementValue("Damage", false);
        EXPECT_EQ(Remote(0).m_CurrentValueIndex, c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.coins;
        EXPECT_EQ(upgrades.size(), c.bought ? 1u : 0u) << c.coins;
        EXPECT_EQ(events->Events().size(), c.bought ? 1u : 0u) << c.coins;
    }
    EXPECT_TRUE(world.Logged("Insufficient Coin (Damage)"));
    EXPECT_EQ(upgrades.empty(), true);
    // The last row was refused, so Damage is still at index 0 and costs 50 again.
    Coins() = 50;
    manager->IncrementValue("Damage", false);
    ASSERT_EQ(events->Events().size(), 1u);
    EXPECT_EQ(events->Events()[0]["source"], "incremental_Damage_payout");
    // A spend is reported as a negative amount.
    EXPECT_EQ(events->Events()[0]["amount"], -50);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0], (std::pair<std::string, float>{"Damage", 2.0f}));
    EXPECT_EQ(SavedList().at(0).m_LevelIndex, 1);
}

TEST_F(IncrementalManagerTest, FreeUpgradesNeverTouchCoinsAndStopAtTheTop) {
    Coins() = 3;
    manager->IncrementValue("Damage", true);  // two steps: 0 -> 2, the top
    EXPECT_EQ(Remote(0).m_CurrentValueIndex, 2);
    EXPECT_EQ(Coins(), 3);
    EXPECT_TRUE(events->Events().empty());
    // Both default steps fit the table here; the message is logged for surplus steps, not for
    // reaching the top.
    EXPECT_FALSE(world.Logged("Value has reached max value"));

    manager->IncrementValue("FireRate", true, 3);  // one step possible, two surplus
    EXPECT_EQ(Remote(1).m_CurrentValueIndex, 1);
    EXPECT_EQ(std::ranges::count_if(world.LogLines(),
                                    [](const std::string& l) { return l.find("[FireRate] Value has reached max value") != std::string::npos; }),
              2);
    // Subscribers hear once per call and not once per step: Damage rose by two levels and FireRate
    // by one, yet there are two entries, each with the final value.
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[1], (std::pair<std::string, float>{"FireRate", 2.0f}));
}

TEST_F(IncrementalManagerTest, APropertyAtItsTopOrMissingChangesNothing) {
    Coins() = 1000;
    // Level's table has one entry, so index 0 is already its top and both the paid and the free
    // call must refuse.
    for (bool rewarded : {false, true}) manager->IncrementValue("Level", rewarded);
    EXPECT_TRUE(world.Logged("Max Level (Level)"));
    manager->IncrementValue("Speed", false);
    EXPECT_TRUE(world.Logged("[IncrementalManager] Property Not Found (Speed)"));
    EXPECT_EQ(manager->GetProperty("damage"), nullptr) << "ids match case-sensitively";
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(upgrades.empty());
    // Init was not called and the refused upgrades write nothing, so the list stays as empty as
    // the fixture left it.
    EXPECT_TRUE(SavedList().empty());
}

}  // namespace
