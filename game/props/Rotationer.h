#pragma once

#include <boost/describe/class.hpp>

#include <glm/glm.hpp>

#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Game {

// Keeps its object at a fixed world orientation whatever its parent does (a flag on a turning
// carrier, a label on a spinning prop).
class Rotationer : public Engine::Component {
public:
    glm::vec3 m_WorldRot{0.0f};
    ENGINE_NOTE(Rotationer, m_WorldRot, "the world orientation kept", "degrees")

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(Rotationer, (Engine::Component), (m_WorldRot), (), ())
};

}  // namespace Tarnel::Game
