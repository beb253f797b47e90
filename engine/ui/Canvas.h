#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"

namespace Engine {

class RectTransform;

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
    // Lays out everything under the canvas: grids place their children, rectangles their
    // Transforms. Runs when the canvas is switched on (a panel shown mid-frame would otherwise
    // be drawn once at its reference size), after every frame, and before pointer events are routed.
    void UpdateLayout();

    void OnEnabled() override { UpdateLayout(); }
    void OnStart() override { UpdateLayout(); }
    void OnAfterFrame() override { UpdateLayout(); }

    BOOST_DESCRIBE_CLASS(Canvas, (Component), (m_RenderMode, m_SortingOrder, m_WorldCamera), (), ())
};

}  // namespace Engine
