#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace Tarnel::Game {

// The far end of the water jet's hose trails the runner at a fixed distance ahead, at its own height.
class EntryToolRope : public Engine::Component {
public:
    static constexpr float kFollowRate = 5.0f;  // share of the way closed a second

    Engine::Handle<Engine::SceneObject> m_EndTransform;
    float m_ZOffset = 25.0f;

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(EntryToolRope, (Engine::Component), (m_EndTransform, m_ZOffset), (), ())
};

}  // namespace Tarnel::Game
