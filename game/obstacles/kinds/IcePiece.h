#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"

namespace Tarnel::RunnerGenerator {

// A piece of an ice block (with a rigid body) that falls off once the block's health drops
// below m_Percent percent.
struct IcePiece {
    Engine::Handle<Engine::SceneObject> m_Piece;
    std::int32_t m_Percent = 0;
    bool m_isCrash = false;  // has fallen
};
BOOST_DESCRIBE_STRUCT(IcePiece, (), (m_Piece, m_Percent, m_isCrash))

}  // namespace Tarnel::RunnerGenerator
