// Upgrades bought on the completed screen, through its buttons, in the shipped game: the next
// level's weapons, water jet and income follow them.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/DataFolder.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/data/local/PlayerData.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/flow/levelloop/ActionWaitTapToPlay.h"
#include "game/flow/levelloop/LevelLoopStateDB.h"
#include "game/incremental/IncrementalManager.h"
#include "game/incremental/PropertyBtn.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/cleaning/WaterJet.h"
#include "support/GameStateSteps.h"
#include "support/SceneSteps.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Managers::GameManager;
using GameState = GameManager::State;

class UpgradeEffectsTest : public ::testing::Test {
protected:
    // The data folder points at this test's own temporary folder for as long as the fixture lives.
    UpgradeEffectsTest() { Engine::DataFolder::Get().SetOverride(folder.Path()); }
    // A destructor's body runs before the members are destroyed, so the override is lifted while
    // the temporary folder still exists.
    ~UpgradeEffectsTest() override { Engine::DataFolder::Get().SetOverride({}); }

    GameManager& Game() { return *GameManager::Instance(); }
    bool RunUntil(GameState state) { return Testing::RunUntilGameState(world, state, 900); }
    std::int64_t& Banked() { return Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value; }
    // Coins earned in the running level, kept apart from the banked balance until the completed
    // screen adds them to it.
    std::int64_t& InGame() {
        return Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_InGameCurrencies.m_Coin.m_Value;
    }
    // Plays from the level's start to its completed screen, the level having earned `earned` coins.
    void PlayToTheCompletedScreen(std::int64_t earned) {
        // A fatal assertion returns from this helper only, not from the test that called it, and
        // it needs a function returning void.
        ASSERT_TRUE(Testing::PlayLevelToCompleted(world));
        // Overwrites whatever the run collected, so the amount to be banked is known exactly.
        InGame() = earned;  // before the screen shows
        world.Frames(30);  // the screen is up and has banked
    }

    Testing::TempFolder folder;
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
};

TEST_F(UpgradeEffectsTest, TheNextLevelPlaysWithTheUpgradesBoughtOnTheCompletedScreen) {
    Tarnel::Core::Utilities::AssetFolder::LoadAll();
    Testing::LoadScene(world, "LoaderScene");
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    auto* tap = Tarnel::LevelLoop::LevelLoopStateDB::Instance()->GetItem("WaitTapToPlay");
    // Setting the flag stands in for the player's tap. The cast to a reference throws if the state
    // holds another kind of action.
    dynamic_cast<Tarnel::LevelLoop::ActionWaitTapToPlay&>(*tap->m_Action).m_IsTapToPlayPassed = true;
    PlayToTheCompletedScreen(100);
    ASSERT_EQ(Banked(), 100) << "a level with no income upgrade banks what it earned";

    Banked() = 1000;
    const auto buttons = world.World().FindAll<Tarnel::UI::PropertyBtn>();
    ASSERT_EQ(buttons.size(), 4u) << "damage, fire rate, water jet, income";
    for (Tarnel::UI::PropertyBtn* button : buttons) {
        // Each purchase lowers the balance, so a frame refreshes the buttons before the next
        // press.
        world.Frames(1);
        button->m_Btn->Press();
    }
    // The four prices add up to 215, which leaves 785.
    EXPECT_EQ(Banked(), 1000 - 50 - 50 - 75 - 40);
    Game().NextLevel();

    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));  // the next level is set up
    // Fetched only after the next level is set up, because it is that level's runner which must
    // carry the upgrades.
    Tarnel::RunnerGenerator::Runner* runner = Tarnel::Managers::LevelManager::LevelRunner();
    ASSERT_NE(runner, nullptr);
    const auto& shot = runner->m_WeaponController2->m_ShootData;
    EXPECT_FLOAT_EQ(shot.m_Damage, 1.25f) << "the weapons' damage is Damage level 2's";
    // 1.1 has no exact float form, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(shot.m_FireRate, 1.1f) << "and their fire rate FireRate level 2's";
    const auto* jet = runner->GetSceneObject().GetComponentInChildren<Tarnel::Game::WaterJet>();
    ASSERT_NE(jet, nullptr);
    EXPECT_EQ(jet->JetLevel(), 2) << "the water jet washes weapons up to Level 2's value";

    const std::int64_t before = Banked();
    // The flag has to be set again for the second level, through the same state item as before.
    dynamic_cast<Tarnel::LevelLoop::ActionWaitTapToPlay&>(*tap->m_Action).m_IsTapToPlayPassed = true;
    PlayToTheCompletedScreen(100);
    // 100 earned times 1.1 gives 110, on top of what the purchases left; the first level banked
    // its plain 100.
    EXPECT_EQ(Banked(), before + 110) << "Income level 2 banks 1.1 times what the level earned";
}

}  // namespace
