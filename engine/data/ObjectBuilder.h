#pragma once

#include <array>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/data/ContentReader.h"
#include "engine/data/ContentReferences.h"
#include "engine/data/IdScope.h"

namespace Engine {

class AssetLibrary;
class InstantiateRecipe;
class Scene;
class SceneObject;
class TemplateLibrary;
class Transform;
class World;

// Builds scene objects from content entries (scene files and templates) in two passes: Build
// makes every object dormant with its plain fields; Resolve then points the references at their
// targets. Nothing wakes here: the caller hands the roots to World::Awaken. Every problem is a
// ContentError naming the file, the JSON pointer and what was expected.
class ObjectBuilder {
public:
    ObjectBuilder(World& world, const AssetLibrary& assets, TemplateLibrary& templates);
    ~ObjectBuilder();
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    // A reader for the entries of one file, with the file's own id scope.
    ContentReader& OpenFile(const std::string& file);
    // One object entry (a plain object or a template instance) and its children. Unparented,
    // it goes into scene (or the world's default scene when null).
    SceneObject& Build(const nlohmann::json& entry, ContentReader& reader, Transform* parent, Scene* scene);
    // A template's root object and its children.
    SceneObject& BuildTemplate(const std::string& name, Transform* parent, Scene* scene);
    // The ids of the file of the template BuildTemplate built last.
    const IdScope& TemplateIds() const { return *m_templateIds; }

    void Resolve();
    // After an error: detaches what was built and destroys it at the end of the frame.
    void DiscardBuilt();

    const std::vector<SceneObject*>& Roots() const { return m_roots; }
    std::size_t ObjectCount() const { return m_created.size(); }

private:
    // A template instance's override of one component's fields, from the file placing it.
    struct Override {
        std::string object;  // id inside the template; empty for its root
        std::string type;
        const nlohmann::json* fields;
        ContentReader reader;  // positioned at the override's fields
        std::string pointer;
        bool applied = false;
    };
    // An override as seen from one level of nested templates: the path is relative to it.
    struct OverrideTarget {
        Override* source;
        std::string_view path;
    };
    using Overrides = std::vector<OverrideTarget>;
    // The layers a component's fields are read from; those beyond the most a read takes are
    // counted, not kept.
    struct Layers {
        std::array<JsonLayer, JsonRead::kMaxLayers> items;
        std::size_t count = 0;
        void Add(const JsonLayer& layer) {
            if (count < items.size()) items[count] = layer;
            ++count;
        }
    };
    // The overrides of mine not used yet that change a component of this type, outermost first.
    static void AddOverrides(const Overrides& mine, std::vector<bool>& used, std::string_view type, Layers& layers);

    SceneObject& BuildEntry(const nlohmann::json& entry, ContentReader& reader, Transform* parent, Scene* scene,
                            const Overrides& overrides, bool templateRoot);
    SceneObject& BuildObject(const nlohmann::json& entry, ContentReader& reader, Transform* parent, Scene* scene,
                             const Overrides& overrides, bool templateRoot);
    SceneObject& BuildInstance(const nlohmann::json& entry, ContentReader& reader, Transform* parent, Scene* scene,
                               const Overrides& overrides, bool templateRoot);
    SceneObject& BuildTemplateFile(const std::string& name, Transform* parent, Scene* scene, const Overrides& overrides);
    // A template instance's objects; ids receives the scope of the template's ids.
    SceneObject& BuildPlaced(const std::string& name, Transform* parent, Scene* scene, const Overrides& overrides,
                             const IdScope*& ids);
    // The recipe of a template placed again, made from a build of it alone; null when it cannot
    // be built alone (the layered build then reports why).
    InstantiateRecipe* BuildAlone(const std::string& name, Transform* parent, Scene* scene, SceneObject*& built);
    // The overrides read over a copy (or a build alone) of a template, its objects in the recipe's order.
    void ReadOverridesOver(const InstantiateRecipe& recipe, const std::vector<SceneObject*>& objects,
                           const Overrides& overrides);
    IdScope& ScopeOf(const InstantiateRecipe& recipe, const std::vector<SceneObject*>& objects);
    void ReadComponents(const nlohmann::json& list, ContentReader& reader, SceneObject& object,
                        const Overrides& overrides);
    // An entry's members that set the object's own properties; null where the entry has none.
    struct Properties {
        const nlohmann::json* name;
        const nlohmann::json* tag;
        const nlohmann::json* layer;
        const nlohmann::json* active;
        const nlohmann::json* transform;
    };
    void ReadProperties(const Properties& found, ContentReader& reader, SceneObject& object);
    void Register(const std::string& id, SceneObject& object, ContentReader& reader, const IdScope* nested);

    World& m_world;
    const AssetLibrary& m_assets;
    TemplateLibrary& m_templates;
    ContentReferences m_references;
    // Deques: readers and references keep the addresses of names and scopes.
    std::deque<std::string> m_files;
    std::deque<IdScope> m_scopes;
    std::deque<ContentReader> m_readers;
    std::deque<Override> m_overrides;
    std::vector<std::string> m_templateStack;
    const IdScope* m_templateIds = nullptr;
    // How often each template was placed in this build, and those that cannot be built alone.
    std::unordered_map<std::string, int> m_placed;
    std::unordered_set<std::string> m_unbuildable;
    std::vector<SceneObject*> m_roots;
    std::vector<SceneObject*> m_created;
};

}  // namespace Engine
