/*
 * Turns JSON entries into dormant scene objects. Build and BuildTemplate feed BuildEntry, which
 * sends an entry to BuildObject or, when it places a template, to BuildInstance; these recurse
 * through children and template files. Overrides travel down that recursion, their paths shortened
 * at each instance, until they become layers over a component's own fields. A template placed
 * repeatedly can be copied from a recipe instead of being read again. The objects made are
 * gathered in m_created, so that a caller can build, then call Resolve, and after an error call
 * DiscardBuilt.
 */
#include "engine/data/ObjectBuilder.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_set>

#include "engine/data/AssetLibrary.h"
#include "engine/data/ContentError.h"
#include "engine/data/InstantiateRecipe.h"
#include "engine/reflect/JsonFieldReader.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

// The keys each kind of entry may hold, looked up in one walk over the entry (ContentReader::
// CheckObject); the enumerators index what that walk found.
constexpr std::array<std::string_view, 8> kObjectKeys{"id",     "name",      "tag",        "layer",
                                                      "active", "transform", "components", "children"};
constexpr std::array<std::string_view, 8> kInstanceKeys{"template", "id",     "name",      "tag",
                                                        "layer",    "active", "transform", "overrides"};
// Each enum follows the order of its key array: "tag" is third in kObjectKeys, so kObjectTag is 2.
// Moving a key in one without the other would read another member's value.
enum ObjectKey { kObjectId, kObjectName, kObjectTag, kObjectLayer, kObjectActive, kObjectTransform, kComponents, kChildren };
enum InstanceKey { kTemplate, kInstanceId, kInstanceName, kInstanceTag, kInstanceLayer, kInstanceActive,
                   kInstanceTransform, kOverrides };
constexpr std::array<std::string_view, 3> kOverrideKeys{"object", "type", "fields"};
constexpr std::array<std::string_view, 3> kComponentKeys{"type", "enabled", "fields"};
constexpr std::array<std::string_view, 3> kTransformKeys{"position", "rotation", "scale"};
enum OverrideKey { kOverrideObject, kOverrideType, kOverrideFields };
enum ComponentKey { kComponentType, kComponentEnabled, kComponentFields };
enum TransformKey { kPosition, kRotation, kScale };

using Found = const nlohmann::json*;

// A text member (key names it in messages); empty when absent.
std::string ReadString(Found value, std::string_view key, ContentReader& reader) {
    // Callers treat an absent member and an empty text alike: an entry with the id "" gets no id.
    if (!value) return {};
    JsonPathStep step(reader.Path(), key);
    std::string out;
    JsonRead::ReadValue(*value, out, reader);
    return out;
}

const nlohmann::json& RequireList(const nlohmann::json& value, ContentReader& reader, std::string_view what) {
    if (!value.is_array()) JsonRead::Expected(reader, what, value);
    return value;
}

}  // namespace

ObjectBuilder::ObjectBuilder(World& world, const AssetLibrary& assets, TemplateLibrary& templates)
    : m_world(world), m_assets(assets), m_templates(templates) {}

ObjectBuilder::~ObjectBuilder() = default;

// The reader is given the copy of the name in m_files, so the caller's string may go away. It
// stays valid while further files are opened, until the builder is destroyed.
ContentReader& ObjectBuilder::OpenFile(const std::string& file) {
    return m_readers.emplace_back(m_files.emplace_back(file), m_references, &m_scopes.emplace_back(),
                                 &m_assets.Layers());
}

SceneObject& ObjectBuilder::Build(const nlohmann::json& entry, ContentReader& reader, Transform* parent,
                                  Scene* scene) {
    SceneObject& root = BuildEntry(entry, reader, parent, scene, {}, false);
    m_roots.push_back(&root);
    return root;
}

SceneObject& ObjectBuilder::BuildTemplate(const std::string& name, Transform* parent, Scene* scene) {
    // The template's own scope is the next one added, ahead of those of templates nested in it, so
    // its index is taken before the build: with 3 scopes now, it becomes m_scopes[3].
    const std::size_t scopeIndex = m_scopes.size();
    SceneObject& root = BuildTemplateFile(name, parent, scene, {});
    m_templateIds = &m_scopes[scopeIndex];
    m_roots.push_back(&root);
    return root;
}

void ObjectBuilder::Resolve() { m_references.Resolve(&m_assets, &m_templates); }

// Destroys only the topmost objects built; one whose parent was built here too goes with that
// parent. For a root with one child, the child is skipped and the root is detached and destroyed.
// Both lists end empty, so a second call finds nothing to do.
void ObjectBuilder::DiscardBuilt() {
    const std::unordered_set<const SceneObject*> built(m_created.begin(), m_created.end());
    for (SceneObject* object : m_created) {
        Transform* parent = object->GetTransform().Parent();
        if (parent && built.contains(&parent->Owner())) continue;
        // Off any live parent at once, so that no search finds the half-built object meanwhile.
        object->GetTransform().SetParent(nullptr, false);
        m_world.Destroy(*object);
    }
    m_created.clear();
    m_roots.clear();
}

SceneObject& ObjectBuilder::BuildEntry(const nlohmann::json& entry, ContentReader& reader, Transform* parent,
                                       Scene* scene, const Overrides& overrides, bool templateRoot) {
    // A value that is not an object goes to BuildObject, whose CheckObject reports what was
    // expected.
    if (entry.is_object() && entry.contains("template"))
        return BuildInstance(entry, reader, parent, scene, overrides, templateRoot);
    return BuildObject(entry, reader, parent, scene, overrides, templateRoot);
}

// templateRoot is true only for the root entry of a template file, where it lets an empty override
// path match. Children go back through BuildEntry, so that they can be template instances too.
SceneObject& ObjectBuilder::BuildObject(const nlohmann::json& entry, ContentReader& reader, Transform* parent,
                                        Scene* scene, const Overrides& overrides, bool templateRoot) {
    std::array<Found, kObjectKeys.size()> found;
    reader.CheckObject(entry, "an object entry", kObjectKeys, found);
    const std::string id = ReadString(found[kObjectId], "id", reader);
    std::string name = ReadString(found[kObjectName], "name", reader);
    if (name.empty()) name = id.empty() ? "Object" : id;

    SceneObject& object = m_world.CreateDormant(std::move(name), parent, scene);
    // Noted before anything else is read, so that an error further down leaves the object within
    // DiscardBuilt's reach.
    m_created.push_back(&object);
    if (!id.empty()) Register(id, object, reader, nullptr);
    ReadProperties({found[kObjectName], found[kObjectTag], found[kObjectLayer], found[kObjectActive],
                    found[kObjectTransform]},
                   reader, object);

    // The overrides meant for this very object, in their given order, since the outer ones must
    // stay first. A template's root answers to its id as well as to the empty path.
    Overrides mine;
    for (const OverrideTarget& target : overrides)
        if ((!id.empty() && target.path == id) || (templateRoot && target.path.empty())) mine.push_back(target);
    if (const Found components = found[kComponents]) {
        JsonPathStep step(reader.Path(), std::string_view("components"));
        ReadComponents(RequireList(*components, reader, "a list of components"), reader, object, mine);
    }
    if (const Found children = found[kChildren]) {
        JsonPathStep step(reader.Path(), std::string_view("children"));
        RequireList(*children, reader, "a list of object entries");
        for (std::size_t i = 0; i < children->size(); ++i) {
            JsonPathStep at(reader.Path(), i);
            // Children get the full list rather than mine, since a path may name an object at any
            // depth of the file.
            BuildEntry((*children)[i], reader, &object.GetTransform(), scene, overrides, false);
        }
    }
    return object;
}

// Builds the template first, then reads the instance's own properties over its root, so that a tag
// given here replaces the template's. The instance's id goes into the placing file's scope, while
// the ids inside the template stay in a scope of their own.
SceneObject& ObjectBuilder::BuildInstance(const nlohmann::json& entry, ContentReader& reader, Transform* parent,
                                          Scene* scene, const Overrides& overrides, bool templateRoot) {
    std::array<Found, kInstanceKeys.size()> found;
    reader.CheckObject(entry, "a template instance", kInstanceKeys, found);
    const std::string name = ReadString(found[kTemplate], "template", reader);
    const std::string id = ReadString(found[kInstanceId], "id", reader);
    if (!m_templates.Exists(name)) {
        JsonPathStep step(reader.Path(), std::string_view("template"));
        reader.Fail("no template named '" + name + "' (looked for " + m_templates.PathOf(name).string() + ")");
    }

    // Overrides from the files above that reach into this instance come first: the outermost wins.
    Overrides inner;
    // Keeps the overrides that reach into this instance, with paths relative to its template. With
    // the id "car", "car/wheel" becomes "wheel", and "car" becomes the empty path of the
    // template's root. "cart/wheel" is dropped, because a slash must follow "car". When this
    // instance is itself the root of a template, an empty path is passed on to the root of the
    // inner one.
    for (const OverrideTarget& target : overrides) {
        const std::string_view path = target.path;
        if (!id.empty() && path.size() > id.size() && path.starts_with(id) && path[id.size()] == '/')
            inner.push_back({target.source, path.substr(id.size() + 1)});
        else if ((!id.empty() && path == id) || (templateRoot && path.empty()))
            inner.push_back({target.source, std::string_view()});
    }
    const std::size_t ownFrom = m_overrides.size();
    if (const Found list = found[kOverrides]) {
        JsonPathStep step(reader.Path(), std::string_view("overrides"));
        RequireList(*list, reader, "a list of overrides {\"object\", \"type\", \"fields\"}");
        for (std::size_t i = 0; i < list->size(); ++i) {
            JsonPathStep at(reader.Path(), i);
            const nlohmann::json& item = (*list)[i];
            std::array<Found, kOverrideKeys.size()> parts;
            reader.CheckObject(item, "an override {\"object\", \"type\", \"fields\"}", kOverrideKeys, parts);
            // The reader is copied so that it can stay at this override's fields while the
            // original moves on. The pointer is taken before "fields" is pushed, so it names the
            // override as a whole.
            Override& override = m_overrides.emplace_back(
                Override{ReadString(parts[kOverrideObject], "object", reader), ReadString(parts[kOverrideType], "type", reader),
                         nullptr, reader, reader.Path().ToString()});
            if (override.type.empty()) reader.Fail("an override names the component type it changes");
            if (!parts[kOverrideFields]) reader.Fail("an override lists the fields it changes");
            override.fields = parts[kOverrideFields];
            override.reader.Path().Push(std::string_view("fields"));
        }
    }
    // Added after the outer ones, which keeps the list outermost first. The paths are views into
    // strings held by m_overrides, a deque whose elements stay put when nested instances append
    // theirs.
    for (std::size_t i = ownFrom; i < m_overrides.size(); ++i) inner.push_back({&m_overrides[i], m_overrides[i].object});

    // m_templateStack holds the templates now being read from their files. If A places B and B
    // places A, it holds A and B when A comes up again; without this check the build would recurse
    // without end.
    if (std::find(m_templateStack.begin(), m_templateStack.end(), name) != m_templateStack.end()) {
        JsonPathStep step(reader.Path(), std::string_view("template"));
        reader.Fail("the template '" + name + "' contains itself");
    }
    const IdScope* ids = nullptr;
    SceneObject& root = BuildPlaced(name, parent, scene, inner, ids);
    if (!id.empty()) Register(id, root, reader, ids);
    ReadProperties({found[kInstanceName], found[kInstanceTag], found[kInstanceLayer], found[kInstanceActive],
                    found[kInstanceTransform]},
                   reader, root);

    // An own override that found no component is an error, so that a misspelt id or type does not
    // pass unnoticed. The range may also hold overrides appended by nested instances, but those
    // have already passed this check in their own BuildInstance.
    for (std::size_t i = ownFrom; i < m_overrides.size(); ++i) {
        const Override& override = m_overrides[i];
        if (override.applied) continue;
        throw ContentError(reader.File(), override.pointer,
                           "the template '" + name + "' has no object " +
                               (override.object.empty() ? std::string("at its root") : "'" + override.object + "'") +
                               " with a " + override.type + " component to override");
    }
    return root;
}

SceneObject& ObjectBuilder::BuildPlaced(const std::string& name, Transform* parent, Scene* scene,
                                        const Overrides& overrides, const IdScope*& ids) {
    // A template placed again in a load (a card of the shop, a tree by the track) is copied from
    // a recipe, and its overrides are read over the copy: the same objects as a build from its
    // file with the overrides as layers, at a fraction of the reading. The recipe is what the
    // template builds alone, made at its second placing. A template that places templates, or
    // an instance with as many overrides as a read takes layers, is built from its file.
    const TemplateFile& file = m_templates.Get(name);
    // ReadOverridesOver relies on this limit: with fewer overrides than kMaxLayers, the layers of
    // one component fit the array without a check there.
    if (!file.placesTemplates && overrides.size() < JsonRead::kMaxLayers) {
        InstantiateRecipe* recipe = m_templates.RecipeOf(name).get();
        if (recipe && recipe->Exact()) {
            std::vector<SceneObject*> made;
            SceneObject& root = recipe->Make(m_world, parent, scene, made);
            m_created.insert(m_created.end(), made.begin(), made.end());
            ids = &ScopeOf(*recipe, made);
            ReadOverridesOver(*recipe, made, overrides);
            return root;
        }
        SceneObject* built = nullptr;
        // Counts only placings that find no recipe. Starting without one, the first placing reads
        // the file, the second builds the template alone, makes the recipe and keeps those objects
        // as its instance, and the third copies from the recipe. An inexact recipe or a failed
        // BuildAlone leads to the file build below.
        if (!recipe && ++m_placed[name] > 1 && (recipe = BuildAlone(name, parent, scene, built))) {
            std::vector<SceneObject*> objects;
            InstantiateRecipe::InOrder(*built, objects);
            ids = &ScopeOf(*recipe, objects);
            ReadOverridesOver(*recipe, objects, overrides);
            return *built;
        }
    }
    const std::size_t scopeIndex = m_scopes.size();
    SceneObject& root = BuildTemplateFile(name, parent, scene, overrides);
    ids = &m_scopes[scopeIndex];
    return root;
}

InstantiateRecipe* ObjectBuilder::BuildAlone(const std::string& name, Transform* parent, Scene* scene,
                                             SceneObject*& built) {
    if (m_unbuildable.contains(name)) return nullptr;
    // A separate builder keeps this template's references apart, so that they can be resolved
    // before the recipe is made, while those of the outer build wait for its own Resolve.
    ObjectBuilder alone(m_world, m_assets, m_templates);
    try {
        built = &alone.BuildTemplate(name, parent, scene);
        alone.Resolve();
    } catch (const ContentError&) {
        // A template that only builds with its instance's overrides (one overriding a field of
        // the wrong kind, say): the layered build says what is wrong, or builds it.
        alone.DiscardBuilt();
        // Later placings in this build then go straight to the file instead of failing again. The
        // pointer in built may be set by now, but it counts only when the result is not null.
        m_unbuildable.insert(name);
        return nullptr;
    }
    // The objects outlive the builder that made them, so this one takes them over for its
    // DiscardBuilt and ObjectCount.
    m_created.insert(m_created.end(), alone.m_created.begin(), alone.m_created.end());
    auto& recipe = m_templates.RecipeOf(name);
    recipe = std::make_unique<InstantiateRecipe>(*built, alone.TemplateIds());
    return recipe.get();
}

void ObjectBuilder::ReadOverridesOver(const InstantiateRecipe& recipe, const std::vector<SceneObject*>& objects,
                                      const Overrides& overrides) {
    if (overrides.empty()) return;
    const auto& ids = recipe.Ids();
    for (std::size_t piece = 0; piece < objects.size(); ++piece) {
        // As a build from the file: the root answers to no path and to its id, the others to their id.
        Overrides mine;
        for (const OverrideTarget& target : overrides)
            if ((target.path.empty() && piece == 0) ||
                std::any_of(ids.begin(), ids.end(), [&](const auto& id) { return id.second == piece && id.first == target.path; }))
                mine.push_back(target);
        if (mine.empty()) continue;
        std::vector<bool> used(mine.size(), false);
        for (const auto& component : objects[piece]->Components()) {
            const TypeInfo& info = *TypeRegistry::Get().FindOf(*component);
            // Only overrides become layers here: the component already holds the values of the
            // template's own fields.
            Layers layers;
            AddOverrides(mine, used, info.name, layers);
            if (layers.count > 0) info.ReadFields(*component, std::span<const JsonLayer>(layers.items.data(), layers.count));
        }
    }
}

// Gives each placing its own scope, so that two copies of a template can use the same ids for
// different objects. The recipe's ids carry an index into objects, which must therefore be in the
// recipe's order.
IdScope& ObjectBuilder::ScopeOf(const InstantiateRecipe& recipe, const std::vector<SceneObject*>& objects) {
    IdScope& scope = m_scopes.emplace_back();
    for (const auto& [id, piece] : recipe.Ids()) scope.Add(id, *objects[piece]);
    return scope;
}

void ObjectBuilder::AddOverrides(const Overrides& mine, std::vector<bool>& used, std::string_view type, Layers& layers) {
    // An override changes the first component of its type on the object.
    for (std::size_t o = 0; o < mine.size(); ++o) {
        Override& override = *mine[o].source;
        // The marks in used last across all components of one object. With two components of the
        // same type and two overrides for that type, both overrides go to the first component and
        // the second gets none.
        if (used[o] || override.type != type) continue;
        used[o] = true;
        override.applied = true;
        layers.Add({override.fields, &override.reader});
    }
}

// Each call makes a new reader and scope, even for a template read before. The name is on
// m_templateStack just while the root entry is built, so a template may be placed twice side by
// side, but not within itself.
SceneObject& ObjectBuilder::BuildTemplateFile(const std::string& name, Transform* parent, Scene* scene,
                                              const Overrides& overrides) {
    const TemplateFile& file = m_templates.Get(name);
    ContentReader& reader = m_readers.emplace_back(file.file, m_references, &m_scopes.emplace_back(), &m_assets.Layers());
    m_templateStack.push_back(name);
    SceneObject& root = BuildEntry(file.root, reader, parent, scene, overrides, true);
    m_templateStack.pop_back();
    return root;
}

void ObjectBuilder::ReadComponents(const nlohmann::json& list, ContentReader& reader, SceneObject& object,
                                   const Overrides& overrides) {
    object.ReserveComponents(list.size());
    std::vector<bool> used(overrides.size(), false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonPathStep at(reader.Path(), i);
        const nlohmann::json& entry = list[i];
        std::array<Found, kComponentKeys.size()> parts;
        reader.CheckObject(entry, "a component {\"type\", \"enabled\", \"fields\"}", kComponentKeys, parts);
        const std::string type = ReadString(parts[kComponentType], "type", reader);
        const TypeInfo* info = TypeRegistry::Get().Find(type);
        if (!info || info->kind != TypeKind::Component) {
            JsonPathStep step(reader.Path(), std::string_view("type"));
            reader.Fail(info ? "'" + type + "' is a data asset, not a component"
                             : "no component type named '" + type + "' is registered");
        }
        // The check of the kind above is what makes the cast to Component valid.
        auto created = info->create();
        Component& component = object.AddComponent(
            std::unique_ptr<Component>(static_cast<Component*>(created.release())));
        if (const Found enabled = parts[kComponentEnabled]) {
            JsonPathStep step(reader.Path(), std::string_view("enabled"));
            bool value = true;
            JsonRead::ReadValue(*enabled, value, reader);
            component.SetEnabled(value);
        }

        // Layers beyond the most a read takes fail below.
        Layers layers;
        // Overrides go in before the component's own fields, so that they win over them: with two
        // overrides and own fields, count is 3 and the own fields are last.
        AddOverrides(overrides, used, type, layers);
        const Found fields = parts[kComponentFields];
        if (fields) reader.Path().Push(std::string_view("fields"));
        if (fields) layers.Add({fields, &reader});
        // Add counts layers past the end of the array without storing them, so this check must
        // come before the span, which would otherwise reach beyond the array.
        if (layers.count > JsonRead::kMaxLayers) reader.Fail("templates override this component too many levels deep");
        if (layers.count > 0) info->ReadFields(component, std::span<const JsonLayer>(layers.items.data(), layers.count));
        if (fields) reader.Path().Pop();
    }
}

// Serves plain objects and the roots of instances. An absent member changes nothing, and the parts
// of a transform are set one by one: an instance giving only a position keeps the template's
// rotation and scale.
void ObjectBuilder::ReadProperties(const Properties& found, ContentReader& reader, SceneObject& object) {
    if (const Found name = found.name) {
        JsonPathStep step(reader.Path(), std::string_view("name"));
        std::string value;
        JsonRead::ReadValue(*name, value, reader);
        object.SetName(std::move(value));
    }
    if (const Found tag = found.tag) {
        JsonPathStep step(reader.Path(), std::string_view("tag"));
        std::string value;
        JsonRead::ReadValue(*tag, value, reader);
        object.SetTag(std::move(value));
    }
    if (const Found layer = found.layer) {
        JsonPathStep step(reader.Path(), std::string_view("layer"));
        object.SetLayer(JsonRead::ReadLayer(*layer, reader));
    }
    if (const Found active = found.active) {
        JsonPathStep step(reader.Path(), std::string_view("active"));
        bool value = true;
        JsonRead::ReadValue(*active, value, reader);
        object.SetActive(value);
    }
    if (const Found transform = found.transform) {
        JsonPathStep step(reader.Path(), std::string_view("transform"));
        std::array<Found, kTransformKeys.size()> parts;
        reader.CheckObject(*transform, "a transform {position, rotation, scale}", kTransformKeys, parts);
        Transform& target = object.GetTransform();
        if (const Found position = parts[kPosition]) {
            JsonPathStep at(reader.Path(), std::string_view("position"));
            glm::vec3 value = target.LocalPosition();
            JsonRead::ReadValue(*position, value, reader);
            target.SetLocalPosition(value);
        }
        if (const Found rotation = parts[kRotation]) {
            JsonPathStep at(reader.Path(), std::string_view("rotation"));
            glm::vec3 degrees = target.LocalEulerAngles();
            JsonRead::ReadValue(*rotation, degrees, reader);
            target.SetLocalEulerAngles(degrees);
        }
        if (const Found scale = parts[kScale]) {
            JsonPathStep at(reader.Path(), std::string_view("scale"));
            glm::vec3 value = target.LocalScale();
            JsonRead::ReadValue(*scale, value, reader);
            target.SetLocalScale(value);
        }
    }
}

// A clash means two entries of the same file, since each file opened or template placed has its
// own scope. For an instance, nested is the scope of its template, filed under the instance's id;
// a plain object passes null.
void ObjectBuilder::Register(const std::string& id, SceneObject& object, ContentReader& reader,
                             const IdScope* nested) {
    IdScope& scope = *reader.Scope();  // every reader of object entries has a scope
    if (!scope.Add(id, object)) {
        JsonPathStep step(reader.Path(), std::string_view("id"));
        reader.Fail("the id '" + id + "' is used twice in this file");
    }
    if (nested) scope.AddNested(id, *nested);
}

}  // namespace Engine
