#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "game/data/shop/ShopItemEnums.h"

namespace Tarnel::Data {

// A shop item's state as play moves it.
class DynamicData {
public:
    std::string m_Id;
    ShopItemEnums::State m_State = ShopItemEnums::State::Locked;
    ShopItemEnums::UnlockMethod m_UnlockMethod = ShopItemEnums::UnlockMethod::Shop;
    std::int32_t m_PaidAmount = 0;
    std::int32_t m_UnlockLevel = 0;  // one-based level number at which the item unlocks

    BOOST_DESCRIBE_CLASS(DynamicData, (), (m_Id, m_State, m_UnlockMethod, m_PaidAmount, m_UnlockLevel), (), ())
};

}  // namespace Tarnel::Data
