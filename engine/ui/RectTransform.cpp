/*
 * Converts anchors, pivot, size delta and anchored position into a local position on the
 * Transform, and back when something else moved the Transform. Sizes come from the fields by
 * climbing the parents, without needing a layout pass. A canvas pass uses LayOutIn with a known
 * parent size, while Refresh brings one rectangle's ancestors and itself up to date on demand;
 * both end in Place, which remembers what it wrote.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER_COMPONENT(Engine::RectTransform)

namespace Engine {

// Looks only at the direct parent: an object without a rectangle in between makes this one a root.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    return parent ? SizeIn(parent->Size()) : m_SizeDelta;
}

Rect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    // The pivot is the local origin: a 200x100 rectangle with pivot (0.5, 0) runs from (-100, 0)
    // to (100, 100).
    const glm::vec2 min = -m_Pivot * size;
    return {min, min + size};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    return parent ? AnchorReferenceIn(*parent, parent->Size()) : glm::vec2(0.0f);
}

glm::vec2 RectTransform::AnchorReferenceIn(const RectTransform& parent, glm::vec2 parentSize) const {
    const glm::vec2 min = -parent.m_Pivot * parentSize;
    const Rect area{min, min + parentSize};
    // The point between the anchors at this rectangle's own pivot, in the parent's local space. In
    // an 800x600 parent with a centred pivot, both anchors at (0, 1) give (-400, 300), the
    // top-left corner.
    return area.min + area.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

glm::vec2 RectTransform::AnchoredPosition() {
    // Refreshing first takes in a move made directly on the Transform, which the field does not
    // show yet.
    Refresh();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    m_AnchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(glm::vec2 size) {
    const RectTransform* parent = ParentRect();
    // The delta is what the size adds to the anchors' span: full-width anchors in an 800 wide
    // parent and a wanted width of 700 store -100. A root has no span, so its delta is its size.
    const glm::vec2 spanned = parent ? parent->Size() * (m_AnchorMax - m_AnchorMin) : glm::vec2(0.0f);
    m_SizeDelta = size - spanned;
}

// Includes the object itself, and passes over a disabled canvas to look for an enabled one higher
// up.
bool RectTransform::UnderEnabledCanvas() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (const auto* canvas = t->Owner().GetComponent<Canvas>(); canvas && canvas->Enabled()) return true;
    return false;
}

void RectTransform::OnEnabled() {
    // One never placed waits for its canvas's pass: that first place is where the Transform's
    // own values give way to the layout's.
    if (m_placed && UnderEnabledCanvas()) RefreshSelf();
}

void RectTransform::RefreshSelf() {
    // A root is placed by its canvas or by its author.
    if (const RectTransform* parent = ParentRect()) Place(*parent, parent->Size());
}

glm::vec2 RectTransform::LayOutIn(const RectTransform* parent, glm::vec2 parentSize) {
    if (!parent) return m_SizeDelta;
    Place(*parent, parentSize);
    return SizeIn(parentSize);
}

void RectTransform::Place(const RectTransform& parent, glm::vec2 parentSize) {
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec2 current(local.x, local.y);
    // A changed anchored position takes precedence over a moved Transform, so the move counts only
    // while the field is as last placed. The exact comparison works because m_placedLocal holds
    // the very values written.
    if (m_placed && current != m_placedLocal && m_AnchoredPosition == m_placedAnchored) {
        // Someone moved the Transform since the last layout: that move is the new position.
        m_AnchoredPosition = current - m_placedReference;
    }
    const glm::vec2 reference = AnchorReferenceIn(parent, parentSize);
    const glm::vec2 placed = reference + m_AnchoredPosition;
    // Layout owns x and y only; z stays as it was set.
    transform.SetLocalPosition({placed.x, placed.y, local.z});
    m_placed = true;
    m_placedLocal = placed;
    m_placedAnchored = m_AnchoredPosition;
    m_placedReference = reference;
}

void RectTransform::Refresh() {
    std::vector<RectTransform*> chain{this};
    while (RectTransform* parent = chain.back()->ParentRect()) chain.push_back(parent);
    // The topmost rectangle may carry the canvas, whose own placement must be current before world
    // positions are read.
    if (Canvas* canvas = chain.back()->GetSceneObject().GetComponent<Canvas>()) canvas->PlaceOnScreen();
    // The chain was gathered child first, so walking it backwards places parents before children.
    std::for_each(chain.rbegin(), chain.rend(), [](RectTransform* rect) { rect->RefreshSelf(); });
}

Rect RectTransform::ScreenRect() {
    Refresh();
    return LaidOutScreenRect();
}

Rect RectTransform::LaidOutScreenRect() const {
    const Rect local = LocalRect();
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    // Inside out on purpose, so the first corner replaces both bounds.
    Rect bounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
    // All four corners are needed: under rotation any of them can be the outermost, and the result
    // is the box around the turned rectangle.
    for (const glm::vec2 corner : {local.min, glm::vec2(local.min.x, local.max.y), local.max,
                                   glm::vec2(local.max.x, local.min.y)}) {
        const glm::vec2 world(toWorld * glm::vec4(corner.x, corner.y, 0.0f, 1.0f));
        bounds.min = glm::min(bounds.min, world);
        bounds.max = glm::max(bounds.max, world);
    }
    return bounds;
}

}  // namespace Engine
