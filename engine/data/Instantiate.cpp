/*
 * Makes live copies of templates and scene objects. The public overloads differ only in source and
 * optional pose; they funnel into one path for templates and one for objects, and both end in the
 * same finishing step that names, places and wakes the copy. The template path prefers a stored
 * recipe and falls back to a full build.
 */
#include "engine/data/Instantiate.h"

#include <optional>
#include <vector>

#include "engine/data/ContentError.h"
#include "engine/data/InstantiateRecipe.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/ObjectCopy.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"

namespace Engine {

namespace {

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

// Waking comes last, so creation hooks already see the final name and pose.
SceneObject& Finish(SceneObject& copy, const std::optional<Pose>& pose) {
    copy.SetName(copy.Name() + "(Clone)");
    if (pose) {
        copy.GetTransform().SetPosition(pose->position);
        copy.GetTransform().SetRotation(pose->rotation);
    }
    copy.GetWorld().Awaken(copy);
    return copy;
}

SceneObject* FromTemplate(World& world, const TemplateRef& source, Transform* parent,
                          const std::optional<Pose>& pose) {
    if (!source.IsSet()) {
        Log::Get().Error("[Instantiate] no template is set");
        return nullptr;
    }
    // A reference to the library's own slot, so filling it below serves later calls.
    std::unique_ptr<InstantiateRecipe>& recipe = world.GetTemplates().RecipeOf(source.name);
    // An inexact recipe stays in its slot but is passed over, so such a template takes the build
    // path each time.
    if (recipe && recipe->Exact()) {
        std::vector<SceneObject*> made;
        return &Finish(recipe->Make(world, parent, nullptr, made), pose);
    }
    ObjectBuilder builder(world, world.GetAssets(), world.GetTemplates());
    try {
        SceneObject& root = builder.BuildTemplate(source.name, parent, nullptr);
        // Must precede the recipe, which copies the fields with their references already pointing
        // at objects.
        builder.Resolve();
        // Kept before any hook runs on it: the copies after it start as this one does.
        if (!recipe) recipe = std::make_unique<InstantiateRecipe>(root, builder.TemplateIds());
        return &Finish(root, pose);
    } catch (const ContentError& e) {
        Log::Get().Error("[Instantiate] cannot build the template '" + source.name + "': " + e.what());
        // Removes the partly built objects, so a failed call leaves no half-made copy behind.
        builder.DiscardBuilt();
        return nullptr;
    }
}

SceneObject* FromObject(const SceneObject& source, Transform* parent, const std::optional<Pose>& pose) {
    // The null scene and the source's own world are passed on; only the pose differs between the
    // two callers.
    return &Finish(CopyDormant(source.GetWorld(), source, parent, nullptr), pose);
}

}  // namespace

SceneObject* Instantiate(World& world, const TemplateRef& source, Transform* parent) {
    return FromTemplate(world, source, parent, {});
}

SceneObject* Instantiate(const SceneObject& source, Transform* parent) { return FromObject(source, parent, {}); }

SceneObject* Instantiate(World& world, const TemplateRef& source, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent) {
    return FromTemplate(world, source, parent, Pose{position, rotation});
}

SceneObject* Instantiate(const SceneObject& source, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    return FromObject(source, parent, Pose{position, rotation});
}

}  // namespace Engine
