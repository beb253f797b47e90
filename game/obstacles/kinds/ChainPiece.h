#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/physics/RigidBody.h"

namespace Tarnel::RunnerGenerator {

// A chain of a chained bonus box that falls off once the box's health drops below m_Percent percent.
struct ChainPiece {
    Engine::Handle<Engine::RigidBody> m_Chain;
    std::int32_t m_Percent = 0;
    bool m_isCrash = false;  // has fallen
};
BOOST_DESCRIBE_STRUCT(ChainPiece, (), (m_Chain, m_Percent, m_isCrash))

}  // namespace Tarnel::RunnerGenerator
