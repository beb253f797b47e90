#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/data/Database.h"
#include "game/data/shop/ShopItem.h"

namespace Tarnel::Data {

// The studio's generic shop catalogue: items with lock, unlock, payment and purchase states.
class ShopData : public Core::Data::Database<ShopData, ShopItem> {
public:
    using ItemDatabase = Core::Data::Database<ShopData, ShopItem>;

    std::function<void(ShopItem&)> onItemLocked;
    std::function<void(ShopItem&)> onItemUnlocked;
    std::function<void(ShopItem&, std::int32_t)> onItemPayout;
    std::function<void(ShopItem&)> onItemPurchased;
    std::vector<std::string> m_Categories;

    using ItemDatabase::ItemDatabase;

    std::vector<ShopItem*> GetCategoryItems(const std::string& _category) const;
    // The first item whose unlock level is still ahead of level number _currentLevelIndex + 1.
    ShopItem* GetNextLockedItem(std::int32_t _currentLevelIndex, const std::string& _category) const;
    ShopItem* GetNextLockedItem(std::int32_t _currentLevelIndex) const;

    BOOST_DESCRIBE_CLASS(ShopData, (ItemDatabase), (m_Categories), (), ())

private:
    ShopItem* FirstLocked(std::int32_t _currentLevelIndex, const std::function<bool(const ShopItem&)>& _accept) const;
};

}  // namespace Tarnel::Data
