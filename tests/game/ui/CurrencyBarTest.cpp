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
        float speed;
        std::int64_t shown, balance, settled;
    };
    const std::vector<Case> cases{
        {"a speed of 0 never moves", 0.0f, 0, 100, 0},
        {"half the gap plus one reaches a higher balance", 0.5f, 0, 100, 100},
        {"half the gap reaches a lower balance", 0.5f, 100, 0, 0},
    };
    for (const Case& c : cases) {
        Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
        PlayerData* playerData = PlayerData::Instance();
        ASSERT_NE(playerData, nullptr);
        playerData->m_Data = {};
        playerData->m_Data.m_InGameCurrencies.m_Coin.m_Value = c.balance;
        Engine::SceneObject& object = world.Create("Coins");
        auto& text = object.AddComponent<Engine::TextLabel>();
        auto& bar = object.AddComponent<CurrencyBar>();
        bar.m_CurrencyText = &text;
        bar.m_DataType = PlayerDataType::TempData;
        bar.m_IncreaseSpeed = c.speed;
        bar.Currency = c.shown;
        world.Frames(40);
        EXPECT_EQ(bar.Currency, c.settled) << c.what;
        EXPECT_EQ(text.Text(), std::to_string(c.settled)) << c.what;
    }
}

}  // namespace
