#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Tarnel::UI {

// Which balance a currency bar follows.
enum class PlayerDataType : std::int32_t {
    PersistentData = 0,  // the banked coins
    TempData = 1,        // the coins of the level being played
    Specific = 2,        // none: it shows only what it is told
};
BOOST_DESCRIBE_ENUM(PlayerDataType, PersistentData, TempData, Specific)

}  // namespace Tarnel::UI
