#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/data/TemplateRef.h"

namespace Engine {

class SceneObject;
class Transform;
class World;

// Run-time copies of templates and of live objects. The copy is built dormant, its references
// resolved (a live object's references into itself point into the copy), then woken: its
// creation hooks have run when the call returns. Unparented, it belongs to the active scene.
// A template is built in the given world from that world's assets and templates, the first time
// from its JSON and after that from what that first build was before it woke (InstantiateRecipe);
// a live object is copied into its own world.
// The copy's name is the source's followed by "(Clone)". Null, with the problem logged, when a
// template cannot be built.

// Keeps the source's local pose, under parent.
SceneObject* Instantiate(World& world, const TemplateRef& source, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject& source, Transform* parent = nullptr);
// At a world position and rotation, under parent.
SceneObject* Instantiate(World& world, const TemplateRef& source, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject& source, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);

}  // namespace Engine
