#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace Tarnel::Game {

// The four weapon statistics, fields only. Both controllers' records derive from it side by
// side, each with its own bounded operations, so that no operation reached through one record
// can carry the other controller's bounds.
class ShootStats {
public:
    float m_Damage = 1.0f;
    float m_FireRate = 1.0f;
    float m_Range = 10.0f;
    std::int32_t m_Spread = 1;  // bullets per weapon and shot: 1, 2 or 3

    BOOST_DESCRIBE_CLASS(ShootStats, (), (m_Damage, m_FireRate, m_Range, m_Spread), (), ())
};

}  // namespace Tarnel::Game
