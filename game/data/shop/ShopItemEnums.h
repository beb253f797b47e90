#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

// The shop item's enumerations, named inside ShopItem; declared here because its records use
// them before ShopItem is complete. They start at 1.
namespace Tarnel::Data::ShopItemEnums {

enum class PayoutMethod : std::int32_t { Coin = 1, Key = 2, Ads = 3 };
BOOST_DESCRIBE_ENUM(PayoutMethod, Coin, Key, Ads)

enum class UnlockMethod : std::int32_t { Shop = 1, Progressive = 2, SpecialOffer = 3, Prize = 4 };
BOOST_DESCRIBE_ENUM(UnlockMethod, Shop, Progressive, SpecialOffer, Prize)

enum class State : std::int32_t { Locked = 1, Unlocked = 2, Purchased = 3 };
BOOST_DESCRIBE_ENUM(State, Locked, Unlocked, Purchased)

}  // namespace Tarnel::Data::ShopItemEnums
