#pragma once

namespace Engine {

class Scene;
class SceneObject;
class Transform;
class World;

// A dormant copy of a live object and its children: names, tags, layers, active flags, local
// poses and every registered component with its described fields. References into the copied
// hierarchy point into the copy; references elsewhere stay. Components of unregistered types
// cannot be made and are left out, with an error in the log. The caller wakes the copy.
SceneObject& CopyDormant(World& world, const SceneObject& source, Transform* parent, Scene* scene);
// What a copy takes from its source object besides name, components and children: tag, layer,
// active flag and local pose.
void CopyObjectProperties(const SceneObject& source, SceneObject& copy);

}  // namespace Engine
