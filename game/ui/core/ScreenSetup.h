#pragma once

#include <glm/vec2.hpp>

#include "engine/handle/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {
class Component;
}

namespace Tarnel::Core::UI {

// What every screen does once at creation, before it is first shown: finds its root panel (the
// first child of the screen's object), its canvas scaler and the interface camera, picks how the
// canvas follows the screen's shape (and tells the input its scale), and leaves the panel
// switched off for the show sequence.
class ScreenSetup {
public:
    // Tablets from this diagonal on keep the layout's height; smaller screens keep its width.
    static constexpr float kTabletDiagonalInches = 7.5f;

    // The screen's physical diagonal in inches; infinite when the device reports no dpi.
    static float DiagonalInches(glm::ivec2 pixels, float dpi);
    // The canvas scaler's match value for that screen: 1 (match the height) for tablets, else 0.
    static float MatchForScreen(glm::ivec2 pixels, float dpi);

    // Steps 3 to 6 of the set-up on the screen component's object; the handles receive what was found.
    static void Prepare(Engine::Component& screen, Engine::Handle<Engine::Camera>& uiCamera,
                        Engine::Handle<Engine::Canvas>& canvas, Engine::Handle<Engine::CanvasScaler>& scaler);
};

}  // namespace Tarnel::Core::UI
