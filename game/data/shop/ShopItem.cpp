/*
 * Moves a shop item between its states, writing m_DynamicData before calling the catalogue's
 * callback, so the callback already sees the new values.
 */
#include "game/data/shop/ShopItem.h"

#include "engine/reflect/Registration.h"
#include "game/data/shop/ShopData.h"

ENGINE_REGISTER_ASSET(Tarnel::Data::ShopItem)

namespace Tarnel::Data {

void ShopItem::Lock() {
    m_DynamicData.m_State = State::Locked;
    const ShopData* shop = ShopData::Instance();
    if (shop && shop->onItemLocked) shop->onItemLocked(*this);
}

void ShopItem::Unlock() {
    m_DynamicData.m_State = State::Unlocked;
    const ShopData* shop = ShopData::Instance();
    if (shop && shop->onItemUnlocked) shop->onItemUnlocked(*this);
}

void ShopItem::Payout(std::int32_t _amount) {
    m_DynamicData.m_PaidAmount += _amount;
    const ShopData* shop = ShopData::Instance();
    // Comes before the price check, so on the last part payment this callback runs ahead of the
    // purchase one.
    if (shop && shop->onItemPayout) shop->onItemPayout(*this, _amount);
    if (m_DynamicData.m_PaidAmount >= m_StaticData.m_Price) Purchase();
}

void ShopItem::Purchase() {
    // Cuts off an overpayment: at a price of 100, payments of 60 and 50 reach 110 and are stored
    // as 100.
    m_DynamicData.m_PaidAmount = m_StaticData.m_Price;
    m_DynamicData.m_State = State::Purchased;
    const ShopData* shop = ShopData::Instance();
    if (shop && shop->onItemPurchased) shop->onItemPurchased(*this);
}

}  // namespace Tarnel::Data
