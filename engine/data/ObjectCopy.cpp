/*
 * Copies an object with its components and children, leaving the copy dormant. CopyShape walks
 * down the source, making the objects and components and noting each pair. CopyDormant then copies
 * the fields, when the remap is complete, so that a reference to a child further down finds that
 * child's copy.
 */
#include "engine/data/ObjectCopy.h"

#include <utility>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

using Pairs = std::vector<std::pair<const Component*, Component*>>;

SceneObject& CopyShape(World& world, const SceneObject& source, Transform* parent, Scene* scene,
                       Reflect::ObjectRemap& remap, Pairs& components) {
    SceneObject& copy = world.CreateDormant(source.Name(), parent, scene);
    copy.ReserveComponents(source.Components().size());
    remap.Add(&source, &copy);
    CopyObjectProperties(source, copy);
    for (const auto& component : source.Components()) {
        const TypeInfo* info = TypeRegistry::Get().FindOf(*component);
        // A component left out gets no pair either, so the lookup in CopyDormant's second pass
        // finds a type for each pair.
        if (!info) {
            Log::Get().Error("[Instantiate] the " + component->TypeName() + " of '" + source.Name() +
                             "' is not a registered component and is left out of its copy");
            continue;
        }
        auto made = info->create();
        Component& added = copy.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        added.SetEnabled(component->Enabled());
        remap.Add(component.get(), &added);
        components.emplace_back(component.get(), &added);
    }
    for (const Transform* child : source.GetTransform().Children())
        CopyShape(world, child->Owner(), &copy.GetTransform(), scene, remap, components);
    return copy;
}

}  // namespace

// Leaves the name to the caller; CopyShape passes it to CreateDormant. The transform is copied in
// local values, so under another parent the copy keeps its offset from the parent, not its place
// in the world.
void CopyObjectProperties(const SceneObject& source, SceneObject& copy) {
    copy.SetTag(source.Tag());
    copy.SetLayer(source.Layer());
    copy.SetActive(source.ActiveSelf());
    const Transform& from = source.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

SceneObject& CopyDormant(World& world, const SceneObject& source, Transform* parent, Scene* scene) {
    // The whole shape first, so that every reference into it can be remapped.
    Reflect::ObjectRemap remap;
    Pairs components;
    SceneObject& copy = CopyShape(world, source, parent, scene, remap, components);
    for (const auto& [from, to] : components) TypeRegistry::Get().FindOf(*from)->CopyFields(*from, *to, &remap);
    return copy;
}

}  // namespace Engine
