#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace Tarnel::Game {

// A health threshold of the shielded boss: crossing it raises the shield once.
struct ShieldPercent {
    std::int32_t m_Percent = 0;
    bool m_isCrash = false;  // has raised the shield
};
BOOST_DESCRIBE_STRUCT(ShieldPercent, (), (m_Percent, m_isCrash))

}  // namespace Tarnel::Game
