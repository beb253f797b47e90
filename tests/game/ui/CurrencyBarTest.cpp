/*
 * Checks how the coin counter follows the player's balance, frame by frame. Each row builds a
 * world with one text label and one bar, sets the shown and the real amount, runs some frames and
 * compares both the bar's number and its text. Banked coins ease in both directions, while the
 * level's coins ease up but jump down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/ui/TextLabel.h"
#include "game/data/local/PlayerData.h"
#include "game/ui/bars/CurrencyBar.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Local::PlayerData;
using Tarnel::UI::CurrencyBar;
using Tarnel::UI::PlayerDataType;

TEST(CurrencyBar, FollowingClosesItsShareOfTheGapAndSettlesExactly) {
    struct Case {
        const char* what;
        PlayerDataType type;
        float speed;
        int frames;
        // The number shown at the start, the one to follow, and the one expected after the frames:
        // 100 towards 0 at speed 0.5 stands at 50 after one frame.
        std::int64_t shown, balance, settled;
    };
    const std::vector<Case> cases{
        {"a speed of 0 never moves", PlayerDataType::TempData, 0.0f, 40, 0, 100, 0},
        {"half the gap plus one reaches a higher balance", PlayerDataType::TempData, 0.5f, 40, 0, 100, 100},
        {"banked coins ease down to a lower balance", PlayerDataType::PersistentData, 0.5f, 40, 100, 0, 0},
        {"banked coins are still on their way down", PlayerDataType::PersistentData, 0.5f, 1, 100, 0, 50},
        // A new level starts its coins at 0: the counter must not count 102, 32, 0 down to it.
        {"the level's coins jump down at once", PlayerDataType::TempData, 0.5f, 1, 102, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
        PlayerData* playerData = PlayerData::Instance();
        ASSERT_NE(playerData, nullptr);
        playerData->m_Data = {};
        // Both purses hold the same balance, so the type changes only the way the bar moves.
        playerData->m_Data.m_InGameCurrencies.m_Coin.m_Value = c.balance;
        playerData->m_Data.m_Currencies.m_Coin.m_Value = c.balance;
        Engine::SceneObject& object = world.Create("Coins");
        auto& text = object.AddComponent<Engine::TextLabel>();
        auto& bar = object.AddComponent<CurrencyBar>();
        bar.m_CurrencyText = &text;
        bar.m_DataType = c.type;
        bar.m_IncreaseSpeed = c.speed;
        bar.Currency = c.shown;
        world.Frames(c.frames);
        EXPECT_EQ(bar.Currency, c.settled) << c.what;
        EXPECT_EQ(text.Text(), std::to_string(c.settled)) << c.what;
    }
}

}  // namespace
