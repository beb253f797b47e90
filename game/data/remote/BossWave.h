#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace Tarnel::Data::Remote {

// One wave of a boss's minions.
class BossWave {
public:
    std::int32_t m_StickmanCount = 0;
    float m_StickmanHealthMultiply = 0.0f;

    BOOST_DESCRIBE_CLASS(BossWave, (), (m_StickmanCount, m_StickmanHealthMultiply), (), ())
};

}  // namespace Tarnel::Data::Remote
