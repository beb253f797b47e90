#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/ObjectRemap.h"

namespace Engine {

class Component;
class IdScope;
class Scene;
class SceneObject;
class Transform;
class World;
struct TypeInfo;

// What a template built, kept so that its next copies are made from it rather than read again
// from the template's JSON (a weapon builds a bullet each shot; the shop places two dozen cards).
// Its objects (names, tags, layers, active flags, local poses, the hierarchy) belong to no
// world's list and never wake; their components, with the fields as the template set them,
// belong to no object. References inside point inside, and are pointed into each copy.
class InstantiateRecipe {
public:
    // From a dormant, resolved build that no hook has touched yet, with the ids of its file.
    InstantiateRecipe(const SceneObject& built, const IdScope& ids);
    ~InstantiateRecipe();
    InstantiateRecipe(const InstantiateRecipe&) = delete;
    InstantiateRecipe& operator=(const InstantiateRecipe&) = delete;

    // False when the objects' setters would not give back the build's values to the bit (a
    // rotation that normalising changes): such a template is built from its JSON every time.
    bool Exact() const { return m_exact; }
    // A dormant copy under parent (unparented, in scene), made in the order the template builds its
    // objects and components; made lists the copy's objects in that order.
    SceneObject& Make(World& world, Transform* parent, Scene* scene, std::vector<SceneObject*>& made) const;
    // The objects of a build or a copy in the order of the recipe's pieces.
    static void InOrder(SceneObject& root, std::vector<SceneObject*>& out);
    // The template file's ids, each with the index of its piece (0 is the root).
    const std::vector<std::pair<std::string, std::uint32_t>>& Ids() const { return m_ids; }

private:
    struct Part {
        const TypeInfo* type;
        std::unique_ptr<Component> fields;
        bool enabled;
    };
    struct Piece {
        std::unique_ptr<SceneObject> object;
        int parent;  // index of the piece above, -1 for the root
        std::vector<Part> parts;
    };
    // A kept component with the one its fields go to.
    struct FieldCopy {
        const TypeInfo* type;
        const Component* from;
        Component* to;
    };
    static void CopyAllFields(const std::vector<FieldCopy>& copies, const Reflect::ObjectRemap& remap);
    void Take(const SceneObject& built, int parent, Reflect::ObjectRemap& remap, std::vector<FieldCopy>& copies,
              std::vector<const SceneObject*>& taken);

    std::vector<Piece> m_pieces;  // parents before children, as built
    std::vector<std::pair<std::string, std::uint32_t>> m_ids;
    std::size_t m_partCount = 0;  // components over all pieces
    bool m_exact = true;
};

}  // namespace Engine
