/*
 * Reads a light's direction from its object's transform on each call, and registers the component
 * type.
 */
#include "engine/render/Light.h"

#include "engine/object/Transform.h"
#include "engine/reflect/Registration.h"

namespace Engine {

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::Light)
