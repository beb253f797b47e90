#include "engine/ui/Canvas.h"

#include <cstring>

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Engine::Canvas)

namespace Engine {

namespace {

// Each rectangle is placed inside its parent's, whose size the walk brings down rather than
// working it out again up the chain for every child. A hidden branch is left alone unless told:
// nothing in it is drawn or hit, and each of its rectangles is placed again as it is shown.
void LayOut(SceneObject& object, const RectTransform* parent, glm::vec2 parentSize, bool hiddenToo) {
    if (!hiddenToo && !object.ActiveInHierarchy()) return;
    RectTransform* rect = object.GetComponent<RectTransform>();
    const glm::vec2 size = rect ? rect->LayOutIn(parent, parentSize) : glm::vec2(0.0f);
    const auto& children = object.GetTransform().Children();
    if (children.empty()) return;  // a grid of no cells has nothing to place: most objects are leaves
    if (auto* grid = object.GetComponent<GridLayout>(); rect && grid && grid->IsActiveAndEnabled()) grid->Arrange(size);
    for (Transform* child : children) LayOut(child->Owner(), rect, size, hiddenToo);
}
// Equal to the bit, as the Transform compares what it is given.
template <class Value>
bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

// The object's first component of a type, looked for again only once the one found is gone:
// components join at the end of the list, so while it lives it stays the first.
template <class T>
T* KeptFirst(const SceneObject& object, Handle<T>& kept) {
    if (T* found = kept.Get()) return found;
    T* found = object.GetComponent<T>();
    kept = Handle<T>(found);
    return found;
}

}  // namespace

bool Canvas::IsRoot() const {
    Transform* parent = GetTransform().Parent();
    return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

RectTransform* Canvas::Rect() const { return KeptFirst(GetSceneObject(), m_rect); }

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    const auto* scaler = KeptFirst(GetSceneObject(), m_scaler);
    if (!scaler || !scaler->Enabled()) return 1.0f;
    const Input& input = GetWorld().GetInput();
    return scaler->ScaleFor(glm::vec2(input.ScreenSize()));
}

void Canvas::PlaceOnScreen() {
    RectTransform* rect = Rect();
    if (!rect || !IsScreenSpace() || !IsRoot()) return;
    const glm::vec2 screen(GetWorld().GetInput().ScreenSize());
    const float scale = ScaleFactor();
    rect->m_SizeDelta = screen / scale;
    rect->m_Pivot = glm::vec2(0.5f);
    Transform& transform = GetTransform();
    const glm::vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    const Transform* above = transform.Parent();
    if (!above) {
        // With no parent the local values are the world's: a canvas already there is left alone.
        if (!SameBits(transform.LocalPosition(), centre)) transform.SetPosition(centre);
        if (!SameBits(transform.LocalRotation(), upright)) transform.SetRotation(upright);
    } else {
        // Turning the screen's centre into the parent's space costs a matrix inverse; while the
        // parent and the screen stay put, the answer is the one worked out last time.
        const Placement from{above->LocalToWorld(), above->Rotation(), centre};
        const bool same = m_placedFrom && SameBits(*m_placedFrom, from);
        if (!same || !SameBits(transform.LocalPosition(), m_placedLocal)) transform.SetPosition(centre);
        if (!same || !SameBits(transform.LocalRotation(), m_placedRotation)) transform.SetRotation(upright);
        m_placedFrom = from;
        m_placedLocal = transform.LocalPosition();
        m_placedRotation = transform.LocalRotation();
    }
    transform.SetLocalScale({scale, scale, 1.0f});
}

void Canvas::UpdateLayout() {
    PlaceOnScreen();
    const Transform* above = GetTransform().Parent();
    const RectTransform* parent = above ? above->Owner().GetComponent<RectTransform>() : nullptr;
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    // Hidden branches are placed too when they may hold a rectangle never placed, or when the
    // canvas changed size (a window resized), so that what they read while hidden stays true.
    const RectTransform* own = Rect();
    const glm::vec2 size = own ? own->Size() : glm::vec2(0.0f);
    const bool hiddenToo = m_laidOutMade != RectTransform::MadeCount() || !m_laidOutSize || *m_laidOutSize != size;
    m_laidOutMade = RectTransform::MadeCount();
    m_laidOutSize = size;
    if (!hiddenToo && StillAsLaid()) {
        LayOutListed(parent, parentSize);
        return;
    }
    LayOut(GetSceneObject(), parent, parentSize, hiddenToo);
    m_laid.clear();
    List(GetSceneObject(), kNoParent);
}

void Canvas::List(SceneObject& object, std::uint32_t parent) {
    const auto index = static_cast<std::uint32_t>(m_laid.size());
    const auto& components = object.Components();
    const auto& children = object.GetTransform().Children();
    const bool shown = object.ActiveInHierarchy();
    const bool parentOfSome = shown && !children.empty();
    m_laid.push_back({&object, object.Sequence(), object.GetComponent<RectTransform>(),
                      parentOfSome ? object.GetComponent<GridLayout>() : nullptr, components.size(),
                      components.empty() ? 0 : components.back()->Sequence(), parent, 0,
                      shown ? static_cast<std::uint32_t>(children.size()) : 0, shown, glm::vec2(0.0f)});
    if (shown)
        for (Transform* child : children) List(child->Owner(), index);
    m_laid[index].next = static_cast<std::uint32_t>(m_laid.size());
}

bool Canvas::StillAsLaid() const {
    if (m_laid.empty() || m_laid.front().object != &GetSceneObject()) return false;
    for (std::size_t i = 0; i < m_laid.size(); ++i) {
        const Laid& entry = m_laid[i];
        // The canvas's own object, or one its parent's entry found still among the children.
        const SceneObject& object = *entry.object;
        if (object.Sequence() != entry.sequence || object.ActiveInHierarchy() != entry.shown) return false;
        if (!entry.shown) continue;
        const auto& components = object.Components();
        if (components.size() != entry.componentCount ||
            (!components.empty() && components.back()->Sequence() != entry.lastComponent))
            return false;
        const auto& children = object.GetTransform().Children();
        if (children.size() != entry.childCount) return false;
        std::size_t at = i + 1;
        for (const Transform* child : children) {
            if (m_laid[at].object != &child->Owner()) return false;
            at = m_laid[at].next;
        }
    }
    return true;
}

// The same placing as LayOut's, in the same order: each rectangle, then its grid, then its children.
void Canvas::LayOutListed(const RectTransform* parent, glm::vec2 parentSize) {
    for (Laid& entry : m_laid) {
        if (!entry.shown) continue;
        const bool top = entry.parent == kNoParent;
        const RectTransform* above = top ? parent : m_laid[entry.parent].rect;
        const glm::vec2 aboveSize = top ? parentSize : m_laid[entry.parent].size;
        entry.size = entry.rect ? entry.rect->LayOutIn(above, aboveSize) : glm::vec2(0.0f);
        if (entry.rect && entry.grid && entry.grid->IsActiveAndEnabled()) entry.grid->Arrange(entry.size);
    }
}

}  // namespace Engine
