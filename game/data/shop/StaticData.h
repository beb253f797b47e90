#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "game/data/shop/ShopItemEnums.h"

namespace Tarnel::Data {

// What a shop item is and costs; fixed by the designer.
class StaticData {
public:
    std::string m_Id;
    std::string m_CategoryId;
    ShopItemEnums::PayoutMethod m_PayoutMethod = ShopItemEnums::PayoutMethod::Coin;
    std::int32_t m_Price = 0;

    BOOST_DESCRIBE_CLASS(StaticData, (), (m_Id, m_CategoryId, m_PayoutMethod, m_Price), (), ())
};

}  // namespace Tarnel::Data
