/*
 * Sets up a world with one canvas object for UI tests and offers short helpers for placing
 * rectangles and images on it. Tests parent their objects to m_canvasObject and adjust m_canvas or
 * m_scaler directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace Testing {

// A headless world with a screen-space canvas over a 1080 x 1920 screen at one pixel per unit.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : m_canvasObject(m_world.Create("Canvas")) {
        m_canvasObject.AddComponent<Engine::RectTransform>();
        m_scaler = &m_canvasObject.AddComponent<Engine::CanvasScaler>();
        m_canvas = &m_canvasObject.AddComponent<Engine::Canvas>();
    }

    // A default layout is a 100 x 100 box centred on its parent.
    struct Layout {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100.0f};
    };
    Engine::RectTransform& AddRect(const std::string& name, Engine::SceneObject& parent, const Layout& layout) {
        auto& rect = m_world.Create(name, &parent.GetTransform()).AddComponent<Engine::RectTransform>();
        rect.m_AnchorMin = layout.anchorMin;
        rect.m_AnchorMax = layout.anchorMax;
        rect.m_Pivot = layout.pivot;
        rect.m_AnchoredPosition = layout.position;
        rect.m_SizeDelta = layout.size;
        return rect;
    }
    // An image covering the screen rectangle min..max of the canvas.
    Engine::Image& ImageAt(const std::string& name, Engine::SceneObject& parent, glm::vec2 min, glm::vec2 max) {
        // With anchors and pivot at the bottom-left, the position is min and the size max - min:
        // (100, 100)..(300, 200) becomes 200 x 100 at (100, 100). This matches the screen only if
        // the parent's bottom-left corner is the screen's.
        Engine::RectTransform& rect = AddRect(name, parent, {{0, 0}, {0, 0}, {0, 0}, min, max - min});
        return rect.GetSceneObject().AddComponent<Engine::Image>();
    }

    // Must stay above m_canvasObject, which is bound to an object created in it.
    TestWorld m_world;
    Engine::SceneObject& m_canvasObject;
    Engine::CanvasScaler* m_scaler;
    Engine::Canvas* m_canvas;
};

}  // namespace Testing
