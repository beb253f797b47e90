/*
 * Prepares a screen's canvas at creation: it is tied to the tagged interface camera and told
 * whether to follow the screen's width or height, judged by the physical diagonal. The root panel
 * is switched on for the look-ups and off again as the last step.
 */
#include "game/ui/core/ScreenSetup.h"

#include <cmath>
#include <limits>

#include "engine/loop/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace Tarnel::Core::UI {

namespace {
constexpr const char* kUICameraTag = "UICamera";
}

float ScreenSetup::DiagonalInches(glm::ivec2 pixels, float dpi) {
    // Infinity passes the tablet test in MatchForScreen, so a device without a dpi gets match 1.
    if (dpi <= 0.0f) return std::numeric_limits<float>::infinity();
    const float width = static_cast<float>(pixels.x) / dpi;
    const float height = static_cast<float>(pixels.y) / dpi;
    return std::sqrt(width * width + height * height);
}

float ScreenSetup::MatchForScreen(glm::ivec2 pixels, float dpi) {
    // 1080x1920 at 400 dpi is 2.7 by 4.8 inches, a diagonal of about 5.5, so 0; 1536x2048 at 264
    // dpi is about 9.7, so 1.
    return DiagonalInches(pixels, dpi) >= kTabletDiagonalInches ? 1.0f : 0.0f;
}

void ScreenSetup::Prepare(Engine::Component& screen, Engine::Handle<Engine::Camera>& uiCamera,
                          Engine::Handle<Engine::Canvas>& canvas, Engine::Handle<Engine::CanvasScaler>& scaler) {
    Engine::Transform& own = screen.GetTransform();
    Engine::SceneObject* panel = own.ChildCount() > 0 ? &own.Child(0)->Owner() : nullptr;
    if (panel) {
        panel->SetActive(true);
        scaler = panel->GetComponent<Engine::CanvasScaler>();
    }

    Engine::Runtime& runtime = Engine::Runtime::Get();
    // Without a tagged object the handle keeps the camera it came with, and the canvas is tied to
    // that one if set.
    if (Engine::SceneObject* tagged = runtime.GetWorld().FindWithTag(kUICameraTag))
        uiCamera = tagged->GetComponent<Engine::Camera>();
    if (uiCamera) {
        canvas = screen.GetSceneObject().GetComponentInChildren<Engine::Canvas>(true);
        if (Engine::Canvas* found = canvas.Get()) found->m_WorldCamera = uiCamera;
    }

    if (Engine::CanvasScaler* found = scaler.Get()) {
        Engine::Input& input = runtime.GetInput();
        found->m_MatchWidthOrHeight = MatchForScreen(input.ScreenSize(), input.Dpi());
        // Steering reads finger movement in the interface's reference pixels, so it feels the
        // same at every window size and density. Every screen's canvas shares one layout.
        input.SetCanvasScale(found->ScaleFor(glm::vec2(input.ScreenSize())));
    }

    if (panel) panel->SetActive(false);
}

}  // namespace Tarnel::Core::UI
