/*
 * Answers questions about the shop catalogue by walking m_Items in list order and skipping empty
 * entries. The returned pointers refer to the catalogue's own items, so callers must not delete
 * them.
 */
#include "game/data/shop/ShopData.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Tarnel::Data::ShopData)

namespace Tarnel::Data {

std::vector<ShopItem*> ShopData::GetCategoryItems(const std::string& _category) const {
    std::vector<ShopItem*> items;
    for (const auto& item : m_Items)
        if (item && item->m_StaticData.m_CategoryId == _category) items.push_back(item.Get());
    return items;
}

// Compares level numbers only and ignores m_State. At index 4, level 5, an item unlocking at 5 is
// passed over and one at 6 qualifies; list order decides, not the nearest level.
ShopItem* ShopData::FirstLocked(std::int32_t _currentLevelIndex,
                                const std::function<bool(const ShopItem&)>& _accept) const {
    for (const auto& item : m_Items)
        if (item && _currentLevelIndex + 1 < item->m_DynamicData.m_UnlockLevel && _accept(*item)) return item.Get();
    return nullptr;
}

ShopItem* ShopData::GetNextLockedItem(std::int32_t _currentLevelIndex, const std::string& _category) const {
    return FirstLocked(_currentLevelIndex,
                       [&_category](const ShopItem& item) { return item.m_StaticData.m_CategoryId == _category; });
}

ShopItem* ShopData::GetNextLockedItem(std::int32_t _currentLevelIndex) const {
    return FirstLocked(_currentLevelIndex, [](const ShopItem&) { return true; });
}

}  // namespace Tarnel::Data
