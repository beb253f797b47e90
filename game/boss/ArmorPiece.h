#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"

namespace Tarnel::Game {

// A plate of the armoured boss (with a rigid body and a collider) that falls off once
// the boss's health drops below m_Percent percent.
struct ArmorPiece {
    Engine::Handle<Engine::SceneObject> m_Piece;
    std::int32_t m_Percent = 0;
    bool m_isCrash = false;  // has fallen
};
BOOST_DESCRIBE_STRUCT(ArmorPiece, (), (m_Piece, m_Percent, m_isCrash))

}  // namespace Tarnel::Game
