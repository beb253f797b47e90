#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/object/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

// The rectangle of a user-interface object, laid out inside its parent's rectangle. The anchors
// are fractions of the parent's rectangle (min = max: a point, else a stretch); the pivot is the
// fraction of the own rectangle that sits at the anchored position; the size delta is the size
// beyond what the anchors span.
//
// The object's Transform carries the result: its local position is the pivot's place in the
// parent, so under a screen-space canvas a UI object's world position is its pivot in screen
// pixels. Code may move either: the anchored position, or the Transform (a world-space tween of
// a UI image); the next layout folds a Transform move back into the anchored position.
class RectTransform : public Component {
public:
    RectTransform() { ++s_made; }

    glm::vec2 m_AnchorMin{0.5f, 0.5f};
    glm::vec2 m_AnchorMax{0.5f, 0.5f};
    glm::vec2 m_AnchoredPosition{0.0f, 0.0f};
    glm::vec2 m_SizeDelta{100.0f, 100.0f};
    glm::vec2 m_Pivot{0.5f, 0.5f};

    // The RectTransform of the parent object; null for a root (a canvas, or a stray rectangle).
    RectTransform* ParentRect() const;
    // Own size in own units. A root's size is its size delta.
    glm::vec2 Size() const;
    // The rectangle in own local space: the pivot is at the origin.
    Rect LocalRect() const;
    // Where the pivot rests in the parent's local space when the anchored position is zero.
    glm::vec2 AnchorReference() const;

    glm::vec2 AnchoredPosition();
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeWithCurrentAnchors(glm::vec2 size);

    // The bounding rectangle of the four corners in world space: screen pixels under a
    // screen-space canvas. Lays out the chain of parents first.
    Rect ScreenRect();
    // The same from the Transforms as they are, for passes that have just laid everything out.
    Rect LaidOutScreenRect() const;

    // Lays out this rectangle and its parents, root first.
    void Refresh();
    // Lays out this rectangle alone, assuming its parent is current.
    void RefreshSelf();
    // The same inside a parent rectangle already laid out at parentSize (null: none), for a pass
    // from the root down that carries each size to the children; returns this rectangle's size.
    glm::vec2 LayOutIn(const RectTransform* parent, glm::vec2 parentSize);

    // How many rectangles have been made so far: a canvas that has seen them all may leave its
    // hidden branches alone, as every rectangle in them was placed once already.
    static std::uint64_t MadeCount() { return s_made; }

    // A rectangle shown again is placed at once: the canvas passes skip hidden branches, so its
    // parent may have changed size meanwhile, and code reads a panel right after showing it.
    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (m_AnchorMin, m_AnchorMax, m_AnchoredPosition, m_SizeDelta,
                                                      m_Pivot), (), ())

private:
    glm::vec2 SizeIn(glm::vec2 parentSize) const { return parentSize * (m_AnchorMax - m_AnchorMin) + m_SizeDelta; }
    glm::vec2 AnchorReferenceIn(const RectTransform& parent, glm::vec2 parentSize) const;
    void Place(const RectTransform& parent, glm::vec2 parentSize);

    // Under a canvas that lays out its branch.
    bool UnderEnabledCanvas() const;

    inline static std::uint64_t s_made = 0;
    bool m_placed = false;  // the Transform was written by a layout
    glm::vec2 m_placedLocal{0.0f};
    glm::vec2 m_placedAnchored{0.0f};
    glm::vec2 m_placedReference{0.0f};
};

}  // namespace Engine
