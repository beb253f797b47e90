/*
 * Fixes the number of each weapon skin and describes the enum, so that reflection can match values
 * with names.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Tarnel::Data {

// The weapon skin ids of the skin tables.
enum class WeaponSkin : std::int32_t {
    // The skin tables use these ids, so renumbering an entry would make existing rows mean another
    // skin.
    IceBlue = 0,
    Gold = 1,
    Emerald = 2,
    Ruby = 3,
    // Default is 4, not 0: a zero-initialised WeaponSkin is IceBlue.
    Default = 4,
    Purple = 5,
    Pink = 6,
    Dolar = 7,
    Hellokity = 8,
    LittlePony = 9,
    Sponge = 10,
    RedFlame = 11,
    RedFlame2 = 12,
    BlueFlame = 13,
    Ice = 14,
    Ice2 = 15,
    GreenIce = 16,
    PinkIce = 17,
    BlueLightning = 18,
    RedLightning = 19,
    GreenLightning = 20,
    Skull = 21,
};
// An enumerator left out of this list has no name in Boost.Describe's lookups.
BOOST_DESCRIBE_ENUM(WeaponSkin, IceBlue, Gold, Emerald, Ruby, Default, Purple, Pink, Dolar, Hellokity, LittlePony,
                    Sponge, RedFlame, RedFlame2, BlueFlame, Ice, Ice2, GreenIce, PinkIce, BlueLightning, RedLightning,
                    GreenLightning, Skull)

}  // namespace Tarnel::Data
