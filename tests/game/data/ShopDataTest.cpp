/*
 * Builds small shop catalogues in memory and checks lookup by level and category, and the path of
 * one item from locked through paid to unlocked. The fixture owns the items and enters each one in
 * the shop's list, whose order decides which item a lookup finds first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/data/shop/ShopData.h"

namespace {

using Tarnel::Data::ShopData;
using Tarnel::Data::ShopItem;

// A catalogue of items as (category, unlock level), in list order.
class ShopDataTest : public ::testing::Test {
protected:
    void Add(const std::string& name, const std::string& category, std::int32_t unlockLevel, std::int32_t price = 100) {
        // Each item has its own allocation, so its address holds while the vector grows with later
        // calls.
        auto& item = *items.emplace_back(std::make_unique<ShopItem>(name));
        item.m_StaticData.m_CategoryId = category;
        item.m_StaticData.m_Price = price;
        item.m_DynamicData.m_UnlockLevel = unlockLevel;
        shop.m_Items.emplace_back(item);
    }

    std::vector<std::unique_ptr<ShopItem>> items;
    ShopData shop;
};

TEST_F(ShopDataTest, NextLockedItemIsTheFirstWhoseUnlockLevelIsStillAhead) {
    Add("Reached", "Skin", 5);
    Add("Hat", "Hat", 6);
    Add("NextSkin", "Skin", 6);
    Add("LaterSkin", "Skin", 9);
    struct Case {
        std::int32_t levelIndex;
        const char* category;  // null: any category
        const char* expected;  // null: none
    };
    // The level index counts from 0 and unlock levels from 1: index 4 is level 5, so an item
    // unlocking at 5 is no longer ahead and one at 6 is. Index 8 is level 9, which leaves no skin
    // locked. Categories match by exact case, so "skin" finds nothing.
    const Case cases[] = {
        {4, "Skin", "NextSkin"},  // level number 5 already reached the first item
        {3, "Skin", "Reached"},  {4, nullptr, "Hat"}, {7, "Skin", "LaterSkin"},
        {8, "Skin", nullptr},    {4, "skin", nullptr},
    };
    for (const auto& c : cases) {
        ShopItem* found = c.category ? shop.GetNextLockedItem(c.levelIndex, c.category) : shop.GetNextLockedItem(c.levelIndex);
        EXPECT_EQ(found ? found->Name() : "none", c.expected ? c.expected : "none")
            << c.levelIndex << " " << (c.category ? c.category : "any");
    }
}

TEST_F(ShopDataTest, CategoryItemsKeepListOrder) {
    Add("A", "Skin", 1);
    Add("B", "Hat", 1);
    Add("C", "Skin", 1);
    const auto skins = shop.GetCategoryItems("Skin");
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0]->Name(), "A");
    EXPECT_EQ(skins[1]->Name(), "C");
}

TEST_F(ShopDataTest, PaymentsPurchaseOnceThePriceIsReachedAndNeverOverpay) {
    Add("Skin", "Skin", 1, 100);
    ShopItem& item = *items[0];
    item.Payout(60);
    EXPECT_EQ(item.m_DynamicData.m_State, ShopItem::State::Locked);
    EXPECT_EQ(item.m_DynamicData.m_PaidAmount, 60);
    // 60 + 70 would make 130; the paid amount stops at the price of 100 and the state moves to
    // Purchased, which is still short of Unlocked.
    item.Payout(70);
    EXPECT_EQ(item.m_DynamicData.m_State, ShopItem::State::Purchased);
    EXPECT_EQ(item.m_DynamicData.m_PaidAmount, 100);
    item.Unlock();
    EXPECT_EQ(item.m_DynamicData.m_State, ShopItem::State::Unlocked);
    item.Lock();
    EXPECT_EQ(item.m_DynamicData.m_State, ShopItem::State::Locked);
}

}  // namespace
