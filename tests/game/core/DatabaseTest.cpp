/*
 * Checks how a database finds an item by name through handles that do not own it. Each test fills
 * m_Items directly and compares the pointer from GetItem with the expected address, so two items
 * with equal names can be told apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/data/Database.h"

namespace {

struct Item : Engine::DataAsset {
    using Engine::DataAsset::DataAsset;
};
struct ItemDB : Tarnel::Core::Data::Database<ItemDB, Item> {};

TEST(Database, GetItemMatchesTheExactNameAndTheEarlierDuplicate) {
    std::vector<std::unique_ptr<Item>> items;
    ItemDB db;
    for (const char* name : {"LevelClear", "Play", "Play", "Finish"}) {
        items.push_back(std::make_unique<Item>(name));
        db.m_Items.emplace_back(items.back().get());
    }
    struct Case {
        std::string name;
        Item* expected;
    };
    const std::vector<Case> cases{
        {"Play", items[1].get()},   // the first of two with this name
        {"Finish", items[3].get()},
        {"play", nullptr},          // letter case matters
        {"", nullptr},
        {"Missing", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(db.GetItem(c.name), c.expected) << c.name;
}

TEST(Database, ADestroyedItemIsSkipped) {
    ItemDB db;
    auto gone = std::make_unique<Item>("Play");
    Item kept("Play");
    db.m_Items = {Engine::Handle<Item>(gone.get()), Engine::Handle<Item>(&kept)};
    // The first handle now refers to a destroyed object, so the lookup has to pass over it and go
    // on to the second entry of the same name.
    gone.reset();
    EXPECT_EQ(db.GetItem("Play"), &kept);
}

}  // namespace
