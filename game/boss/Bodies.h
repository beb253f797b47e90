#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"

namespace Tarnel::Game {

// A part of the blob boss that bursts (its renderer goes, its animator trigger fires) once
// the boss's health drops below m_Percent percent.
struct Bodies {
    Engine::Handle<Engine::SceneObject> m_Piece;
    std::int32_t m_Percent = 0;
    std::string m_AnimName;  // the animator trigger set when it bursts
    bool m_isCrash = false;  // has burst
};
BOOST_DESCRIBE_STRUCT(Bodies, (), (m_Piece, m_Percent, m_AnimName, m_isCrash))

}  // namespace Tarnel::Game
