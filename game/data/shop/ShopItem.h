#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/data/DataAsset.h"
#include "game/data/shop/DynamicData.h"
#include "game/data/shop/StaticData.h"

namespace Tarnel::Data {

// One item of the shop catalogue. Its state lives in memory only.
class ShopItem : public Engine::DataAsset {
public:
    using PayoutMethod = ShopItemEnums::PayoutMethod;
    using UnlockMethod = ShopItemEnums::UnlockMethod;
    using State = ShopItemEnums::State;

    std::string m_Icon;    // the sprite's asset name
    std::string m_Prefab;  // the template object's file
    StaticData m_StaticData;
    DynamicData m_DynamicData;

    using Engine::DataAsset::DataAsset;

    // Each tells the catalogue's matching callback afterwards, when it is set.
    void Lock();
    void Unlock();
    // A part payment; purchases the item once the paid amount reaches the price.
    void Payout(std::int32_t _amount);
    void Purchase();

    BOOST_DESCRIBE_CLASS(ShopItem, (Engine::DataAsset), (m_Icon, m_Prefab, m_StaticData, m_DynamicData), (), ())
};

}  // namespace Tarnel::Data
