#pragma once

#include <boost/describe/class.hpp>
#include <glm/glm.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Game {

// A hole that is only a dark box with a rim: the content gives its size, and the hole and the rim
// under it are fitted to it when it is loaded, so a designer changes one number.
class FakeHole : public Engine::Component {
public:
    glm::vec3 m_Size{1.0f, 1.0f, 1.0f};
    ENGINE_NOTE(FakeHole, m_Size, "the hole's scale", "")
    float m_FrameThickness = 0.15f;
    ENGINE_NOTE(FakeHole, m_FrameThickness, "how far the rim stands out round the hole, and its height", "")
    Engine::Handle<Engine::SceneObject> m_Hole;
    std::vector<Engine::Handle<Engine::SceneObject>> m_FrameObjects;  // the first is the rim under the hole

    // Scales the hole to m_Size and puts the rim under it, m_FrameThickness wider on each axis.
    void Fit();
    void OnCreated() override { Fit(); }

    BOOST_DESCRIBE_CLASS(FakeHole, (Engine::Component), (m_Size, m_FrameThickness, m_Hole, m_FrameObjects), (), ())
};

}  // namespace Tarnel::Game
