// The shop's skin cards: which skins are locked, owned and worn, what a locked card says, and
// that buying and choosing are kept in the save.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/ui/shop/ShopSkinCard.h"
#include "game/weapons/skins/SkinOwnership.h"
#include "game/weapons/skins/SkinUnlock.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "UiWorld.h"

namespace {

namespace UI = Tarnel::UI;
using Tarnel::Data::Local::PlayerData;
using Tarnel::Game::Controller::SkinOwnership;
using State = SkinOwnership::CardState;

// Skin list 4, 1, 2, 3 (the unlock order); skins off the list come only from the shop.
class ShopSkinCardTest : public ::testing::Test {
protected:
    ShopSkinCardTest() {
        // Buying and choosing write the save by themselves, so the folder must be redirected
        // before a test does either; the tests then look for the file in this folder.
        Engine::DataFolder::Get().SetOverride(folder.Path());
        Testing::AddEventManager(world);
        player = PlayerData::Instance();
        auto* remote = Tarnel::Data::Remote::RemoteVariables::Instance();
        EXPECT_TRUE(player && remote);
        player->m_Data = {};
        remote->m_Parameters.m_SkinList = {4, 1, 2, 3};
    }
    // The body runs before the members are destroyed, so the override is gone before `folder` is.
    ~ShopSkinCardTest() override { Engine::DataFolder::Get().SetOverride({}); }

    // A price of 0 means the skin is not for sale.
    UI::ShopSkinCard& Card(std::int32_t skin, std::int32_t price) {
        Engine::SceneObject& object = world.Create("Card " + std::to_string(skin));
        // Kept inactive until every field is set, so the card first runs with its button, looks
        // and price in place.
        object.SetActive(false);
        auto& card = object.AddComponent<UI::ShopSkinCard>();
        card.m_Skin = static_cast<Tarnel::Data::WeaponSkin>(skin);
        card.m_Price = price;
        card.m_Button = &object.AddComponent<Tarnel::Core::UI::CoreButton>();
        card.m_LockedLook = &world.Create("Locked", &object.GetTransform());
        // The label sits on the locked look itself, so it is hidden together with that look.
        card.m_LockText = &card.m_LockedLook->AddComponent<Engine::TextLabel>();
        card.m_OwnedLook = &world.Create("Owned", &object.GetTransform());
        card.m_WornLook = &world.Create("Worn", &object.GetTransform());
        object.SetActive(true);
        return card;
    }
    // Reads the state from what is on screen, independently of `card.State()`. The sum counts
    // active looks, so two at once or none at all fails even when the state returned looks right.
    static State LookShown(const UI::ShopSkinCard& card) {
        EXPECT_EQ(card.m_LockedLook->ActiveSelf() + card.m_OwnedLook->ActiveSelf() + card.m_WornLook->ActiveSelf(), 1)
            << "one look at a time";
        if (card.m_WornLook->ActiveSelf()) return State::Worn;
        return card.m_OwnedLook->ActiveSelf() ? State::Owned : State::Locked;
    }
    // A reference into the live save data, so a test can both set and read the balance through it.
    std::int64_t& Coins() { return player->m_Data.m_Currencies.m_Coin.m_Value; }

    // Declared before `world` and therefore destroyed after it, so the folder outlasts everything
    // in the world.
    Testing::TempFolder folder;
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    PlayerData* player = nullptr;
};

// The worn skin is the chosen one if it is owned, otherwise the one at the saved list index. Owned
// means bought, or at or before that index in the list: with index 2, skins 4, 1 and 2 are owned.
TEST_F(ShopSkinCardTest, TheCardShowsWhatTheListTheShopAndTheChoiceGive) {
    struct Row {
        const char* rule;
        std::int32_t skinIndex;
        std::vector<std::int32_t> bought;
        std::int32_t chosen;
        std::int32_t skin;
        std::int32_t price;
        State state;
        const char* lockText;  // checked on locked cards
    };
    // A chosen value of -1 means no choice was made. The unlock distance is the skin's list
    // position less the saved index, so skin 3 at index 0 is 3 away. A price goes before the
    // distance: skin 2 at 300 reads "300$", though it is also 2 unlocks away. With index 9 the
    // whole list counts as reached, but no entry stands at that position, so none is worn.
    const std::vector<Row> rows = {
        {"a fresh player wears the list's first skin", 0, {}, -1, 4, 0, State::Worn, ""},
        {"the list's next skin is one unlock away", 0, {}, -1, 1, 0, State::Locked, "NEXT UNLOCK"},
        {"a later one says how many unlocks", 0, {}, -1, 3, 0, State::Locked, "3 UNLOCKS AWAY"},
        {"a skin for sale shows its price", 0, {}, -1, 7, 1500, State::Locked, "1.5K$"},
        {"a priced skin of the list is for sale too", 0, {}, -1, 2, 300, State::Locked, "300$"},
        {"off the list and not for sale", 0, {}, -1, 9, 0, State::Locked, "LOCKED"},
        {"skins reached before are owned", 2, {}, -1, 1, 0, State::Owned, ""},
        {"the skin reached is worn", 2, {}, -1, 2, 0, State::Worn, ""},
        {"a chosen owned skin is worn", 2, {}, 1, 1, 0, State::Worn, ""},
        {"the reached one is then only owned", 2, {}, 1, 2, 0, State::Owned, ""},
        {"a bought skin is owned", 0, {7}, -1, 7, 1500, State::Owned, ""},
        {"a bought and chosen skin is worn", 0, {7}, 7, 7, 1500, State::Worn, ""},
        {"a chosen skin not owned gives way", 0, {}, 7, 7, 1500, State::Locked, "1.5K$"},
        {"to the reached one", 0, {}, 7, 4, 0, State::Worn, ""},
        {"a saved index past the list wears nothing", 9, {}, -1, 3, 0, State::Owned, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        player->m_Data.m_SkinIndexData = row.skinIndex;
        player->m_Data.m_OwnedSkins = row.bought;
        player->m_Data.m_SelectedSkin = row.chosen;
        UI::ShopSkinCard& card = Card(row.skin, row.price);
        EXPECT_EQ(card.State(), row.state);
        EXPECT_EQ(LookShown(card), row.state);
        if (row.state == State::Locked) {
            EXPECT_EQ(card.m_LockText->Text(), row.lockText);
        }
    }
}

TEST_F(ShopSkinCardTest, BuyingAndChoosingAreSavedAndEveryCardFollows) {
    Coins() = 2000;
    UI::ShopSkinCard& first = Card(4, 0);
    UI::ShopSkinCard& forSale = Card(7, 1500);
    // Affordable with the opening 2000 coins, but not with the 500 left after the first purchase,
    // so this card's label has to change without a click on it.
    UI::ShopSkinCard& dear = Card(8, 1000);
    ASSERT_EQ(LookShown(first), State::Worn);

    // One click both buys and chooses: 2000 - 1500 leaves 500.
    forSale.m_Button->OnClick().Raise();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(LookShown(forSale), State::Worn) << "a bought skin is worn at once";
    EXPECT_EQ(LookShown(first), State::Owned) << "the other cards follow";
    EXPECT_EQ(dear.m_LockText->m_Color, dear.m_TooDearColor) << "500 coins do not cover 1000";

    dear.m_Button->OnClick().Raise();
    EXPECT_EQ(Coins(), 500) << "refused: nothing spent";
    EXPECT_EQ(LookShown(dear), State::Locked);

    forSale.m_Button->OnClick().Raise();
    EXPECT_EQ(Coins(), 500) << "clicking the worn skin buys nothing again";

    // Skin 4 is already owned as the first of the list, so this click only chooses it and its
    // price plays no part.
    first.m_Button->OnClick().Raise();
    EXPECT_EQ(LookShown(first), State::Worn);
    EXPECT_EQ(LookShown(forSale), State::Owned);

    // What the next run reads back.
    player->m_Data = {};
    // The data was just cleared and the test never calls `SaveData`, so whatever comes back was
    // written by the purchase and the choice themselves.
    player->LoadData();
    // Only bought skins are listed here; skin 4 is owned through its place in the list and is not
    // recorded.
    EXPECT_EQ(player->m_Data.m_OwnedSkins, std::vector<std::int32_t>{7});
    EXPECT_EQ(player->m_Data.m_SelectedSkin, 4);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(SkinOwnership::StateOf(7), State::Owned);
}

TEST_F(ShopSkinCardTest, RefusedPurchasesChangeNothing) {
    struct Row {
        const char* rule;
        std::int32_t skin;
        std::int64_t price;
        std::int64_t coins;
    };
    // 1499 is one coin short of the price. The negative price comes with plenty of coins, because
    // subtracting -10 would raise the balance to 5010. The rows share one player, which works as
    // long as each leaves the data as it found it.
    const std::vector<Row> rows = {
        {"too few coins", 7, 1500, 1499},
        {"not for sale", 9, 0, 5000},
        {"a negative price", 9, -10, 5000},
        {"already owned through the list", 4, 100, 5000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        Coins() = row.coins;
        EXPECT_FALSE(SkinOwnership::Buy(row.skin, row.price));
        EXPECT_EQ(Coins(), row.coins);
        EXPECT_TRUE(player->m_Data.m_OwnedSkins.empty());
        EXPECT_EQ(player->m_Data.m_SelectedSkin, -1);
    }
    // Skin 3 is last in the list, three unlocks ahead of a fresh player.
    EXPECT_FALSE(SkinOwnership::Select(3)) << "a locked skin cannot be worn";
    EXPECT_FALSE(std::filesystem::exists(folder / "data.json")) << "nothing was saved";
}

TEST_F(ShopSkinCardTest, AnUnlockedSkinIsWornInsteadOfTheChosenOne) {
    Coins() = 2000;
    ASSERT_TRUE(SkinOwnership::Buy(7, 1500));
    ASSERT_EQ(SkinOwnership::WornSkinId(), 7);
    // The list index goes from 0 to 1, which is skin 1. A chosen owned skin normally wins over the
    // reached one, so the unlock has to displace the choice of skin 7 without taking away its
    // ownership.
    ASSERT_TRUE(Tarnel::Game::Controller::SkinUnlock::IncreaseSkin());
    EXPECT_EQ(SkinOwnership::WornSkinId(), 1);
    EXPECT_EQ(SkinOwnership::StateOf(7), State::Owned) << "the bought skin stays the player's";
}

}  // namespace
