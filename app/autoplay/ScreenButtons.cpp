#include "app/autoplay/ScreenButtons.h"

#include <algorithm>
#include <iterator>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace MudRunner::Autoplay {

namespace {

template <class Named>
std::optional<ScreenButtons::Button> FirstShowing(const Engine::World& world, Named named) {
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy() || object->IsDestroyPending()) continue;
        if (!named(object->Name())) continue;
        const auto* rect = object->GetComponent<Engine::RectTransform>();
        if (!rect) continue;
        const Engine::Rect onScreen = rect->LaidOutScreenRect();
        if (onScreen.Size().x <= 0.0f || onScreen.Size().y <= 0.0f) continue;
        return ScreenButtons::Button{object->Name(), onScreen, object.get()};
    }
    return std::nullopt;
}

}  // namespace

// In kNames order: an offer's decline button is drawn over the tap-to-play screen's play button.
std::optional<ScreenButtons::Button> ScreenButtons::Showing(const Engine::World& world) {
    for (const char* name : kNames)
        if (auto button = Showing(world, name)) return button;
    return std::nullopt;
}

std::optional<ScreenButtons::Button> ScreenButtons::Showing(const Engine::World& world, std::string_view name) {
    return FirstShowing(world, [name](const std::string& candidate) { return candidate == name; });
}

bool ScreenButtons::OnTop(const Engine::World& world, const Button& button) {
    const Engine::Graphic* hit = Engine::UiRaycaster::Raycast(world, button.rect.Center());
    for (const Engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->Owner() == button.object) return true;
    return false;
}

}  // namespace MudRunner::Autoplay
