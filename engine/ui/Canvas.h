#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"

namespace Engine {

class CanvasScaler;
class GridLayout;
class RectTransform;
class SceneObject;

// The root of a user interface. A screen-space canvas covers the screen: it places its own
// object at the screen's centre, scaled by its canvas scaler (on the same object), so that
// its children's world positions are screen pixels. A world-space canvas stays where its
// author put it (labels over gates and bosses). The object needs a RectTransform.
// Drawing order is hierarchy order: a later sibling draws over an earlier one, a child over
// its parent; canvases with a higher sorting order draw over lower ones.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    int m_SortingOrder = 0;
    // The camera that draws a screen-space-camera canvas (and a world canvas's events); the
    // layout and pointer routing do not depend on it.
    Handle<Camera> m_WorldCamera;

    bool IsScreenSpace() const { return m_RenderMode != RenderMode::WorldSpace; }
    // Not under another canvas. A nested canvas is laid out as a plain rectangle of its parent.
    bool IsRoot() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    RectTransform* Rect() const;

    // Puts a root screen-space canvas over the current screen; does nothing for the others.
    void PlaceOnScreen();
    // Lays out what shows under the canvas: grids place their children, rectangles their
    // Transforms. Hidden branches wait to be shown (each rectangle places itself then), unless a
    // rectangle was made since the last pass or the canvas changed size. Runs when the canvas is
    // switched on (a panel shown mid-frame would otherwise be drawn once at its reference size),
    // after every frame, and before pointer events are routed.
    void UpdateLayout();

    void OnEnabled() override { UpdateLayout(); }
    void OnStart() override { UpdateLayout(); }
    void OnAfterFrame() override { UpdateLayout(); }

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (m_RenderMode, m_SortingOrder, m_WorldCamera), (), ())

private:
    // What the canvas last put itself over (its parent's pose, the screen's centre) and where.
    struct Placement {
        glm::mat4 parentMatrix;
        glm::quat parentRotation;
        glm::vec3 centre;
    };
    std::optional<Placement> m_placedFrom;
    glm::vec3 m_placedLocal{0.0f};
    glm::quat m_placedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The object's rectangle and scaler, asked for every pass.
    mutable Handle<RectTransform> m_rect;
    mutable Handle<CanvasScaler> m_scaler;
    // The rectangles made and the canvas's size at its last pass.
    std::uint64_t m_laidOutMade = 0;
    std::optional<glm::vec2> m_laidOutSize;
    // The branch as the last pass found it, parents first: the shown objects with their
    // rectangles, grids and children, and the hidden ones where the walk stopped. While every
    // object is still where, who and as shown as it was, with the same components, a pass runs
    // down this list instead of looking each object's components up again.
    struct Laid {
        SceneObject* object;
        std::uint64_t sequence;  // the object's: another one made at the same address is not it
        RectTransform* rect;
        GridLayout* grid;
        std::size_t componentCount;  // with the last one's sequence: its components as they were
        std::uint64_t lastComponent;
        std::uint32_t parent;      // the parent's entry; the canvas's own has none
        std::uint32_t next;        // the entry after its branch
        std::uint32_t childCount;  // children listed after it (none for a hidden one)
        bool shown;
        glm::vec2 size;  // laid out by the current pass
    };
    static constexpr std::uint32_t kNoParent = ~0u;
    std::vector<Laid> m_laid;
    bool StillAsLaid() const;
    void List(SceneObject& object, std::uint32_t parent);
    void LayOutListed(const RectTransform* parent, glm::vec2 parentSize);
};

}  // namespace Engine
