/*
 * Turns one finished build into a stored blueprint and stamps dormant copies from it. Both
 * directions work in two phases: first all objects and components are created and entered in a
 * remap from old to new, then the fields are copied through that remap. Pieces are kept in
 * depth-first order, parents first, and the piece index ties together parents, ids and the list of
 * made objects.
 */
#include "engine/data/InstantiateRecipe.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/data/IdScope.h"
#include "engine/data/ObjectCopy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace Engine {

namespace {

// Compares bytes, not values: 0.0 and -0.0 count as different, since a copy must match to the bit.
template <class Value>
bool Same(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

bool SamePose(const Transform& a, const Transform& b) {
    return Same(a.LocalPosition(), b.LocalPosition()) && Same(a.LocalRotation(), b.LocalRotation()) &&
           Same(a.LocalScale(), b.LocalScale());
}

}  // namespace

// Run only once the remap is complete, because a field may refer to an object or component that
// comes later in the order.
void InstantiateRecipe::CopyAllFields(const std::vector<FieldCopy>& copies, const Reflect::ObjectRemap& remap) {
    for (const FieldCopy& copy : copies) copy.type->CopyFields(*copy.from, *copy.to, &remap);
}

InstantiateRecipe::InstantiateRecipe(const SceneObject& built, const IdScope& ids) {
    Reflect::ObjectRemap remap;
    std::vector<FieldCopy> copies;
    std::vector<const SceneObject*> taken;
    Take(built, -1, remap, copies, taken);
    CopyAllFields(copies, remap);
    for (auto& [id, object] : ids.Ids()) {
        const auto piece = std::find(taken.begin(), taken.end(), object);
        // Take adds one entry to taken and one to m_pieces per call, in the same order, so a
        // position in taken is also the piece's index.
        if (piece != taken.end()) m_ids.emplace_back(id, static_cast<std::uint32_t>(piece - taken.begin()));
    }
}

InstantiateRecipe::~InstantiateRecipe() = default;

void InstantiateRecipe::Take(const SceneObject& built, int parent, Reflect::ObjectRemap& remap,
                             std::vector<FieldCopy>& copies, std::vector<const SceneObject*>& taken) {
    const int index = static_cast<int>(m_pieces.size());
    taken.push_back(&built);
    auto object = std::make_unique<SceneObject>(built.GetWorld(), built.Name());
    if (parent >= 0)
        object->GetTransform().SetParent(&m_pieces[static_cast<std::size_t>(parent)].object->GetTransform(), false);
    CopyObjectProperties(built, *object);
    // One differing pose anywhere makes the whole recipe inexact, and nothing sets it back.
    m_exact = m_exact && SamePose(built.GetTransform(), object->GetTransform());
    remap.Add(&built, object.get());
    // This reference is valid only until the recursion below, which grows m_pieces and may move
    // its elements; the objects themselves stay put behind their pointers.
    Piece& piece = m_pieces.emplace_back(Piece{std::move(object), parent, {}});
    for (const auto& component : built.Components()) {
        const TypeInfo* type = TypeRegistry::Get().FindOf(*component);
        if (!type) {
            m_exact = false;  // a component no template can make: nothing to replay
            continue;
        }
        auto kept = std::unique_ptr<Component>(static_cast<Component*>(type->create().release()));
        remap.Add(component.get(), kept.get());
        copies.push_back({type, component.get(), kept.get()});
        piece.parts.push_back({type, std::move(kept), component->Enabled()});
        ++m_partCount;
    }
    for (const Transform* child : built.GetTransform().Children()) Take(child->Owner(), index, remap, copies, taken);
}

// Visits parents before children, just as Take does, so the positions match the piece indices.
void InstantiateRecipe::InOrder(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) InOrder(child->Owner(), out);
}

SceneObject& InstantiateRecipe::Make(World& world, Transform* parent, Scene* scene, std::vector<SceneObject*>& made) const {
    Reflect::ObjectRemap remap;
    remap.Reserve(m_pieces.size() + m_partCount);
    std::vector<FieldCopy> copies;
    copies.reserve(m_partCount);
    // The list may already hold objects, so piece indices are offset: with 3 entries present,
    // piece 0 lands at made[3].
    const std::size_t first = made.size();
    made.reserve(first + m_pieces.size());
    for (const Piece& piece : m_pieces) {
        // The parent's copy is already in the list, because parents precede their children among
        // the pieces.
        Transform* under =
            piece.parent < 0 ? parent : &made[first + static_cast<std::size_t>(piece.parent)]->GetTransform();
        SceneObject& copy = world.CreateDormant(piece.object->Name(), under, scene);
        copy.ReserveComponents(piece.parts.size());
        CopyObjectProperties(*piece.object, copy);
        remap.Add(piece.object.get(), &copy);
        for (const Part& part : piece.parts) {
            Component& added = copy.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(part.type->create().release())));
            added.SetEnabled(part.enabled);
            remap.Add(part.fields.get(), &added);
            copies.push_back({part.type, part.fields.get(), &added});
        }
        made.push_back(&copy);
    }
    // Waits until all pieces are made, so that references between them find their counterparts.
    CopyAllFields(copies, remap);
    return *made[first];
}

}  // namespace Engine
