#pragma once

#include <boost/describe/class.hpp>
#include <glm/glm.hpp>

#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Game {

// Stands in for a template in a scene: when it is created it puts a copy of the template under
// m_Transform (the scene's root when unset) at m_VectorPosition.
class PlaceholderScript : public Engine::Component {
public:
    Engine::TemplateRef m_InstantiatePrefab;
    Engine::Handle<Engine::SceneObject> m_Transform;
    ENGINE_NOTE(PlaceholderScript, m_Transform, "the copy's parent; unset: the scene's root", "")
    glm::vec3 m_VectorPosition{0.0f};
    ENGINE_NOTE(PlaceholderScript, m_VectorPosition, "the copy's position under its parent", "m")

    void OnCreated() override;

    BOOST_DESCRIBE_CLASS(PlaceholderScript, (Engine::Component), (m_InstantiatePrefab, m_Transform, m_VectorPosition),
                         (), ())
};

}  // namespace Tarnel::Game
