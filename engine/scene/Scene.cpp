/*
 * Asks the scene's world for the root objects of this scene.
 */
#include "engine/scene/Scene.h"

#include "engine/object/World.h"

namespace Engine {

std::vector<SceneObject*> Scene::RootObjects() const { return m_world->RootsOf(this); }

}  // namespace Engine
