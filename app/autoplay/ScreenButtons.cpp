#include "app/autoplay/ScreenButtons.h"

#include <algorithm>
#include <iterator>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/RectTransform.h"

namespace MudRunner::Autoplay {

std::optional<ScreenButtons::Button> ScreenButtons::Showing(const Engine::World& world) {
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy() || object->IsDestroyPending()) continue;
        if (std::find(std::begin(kNames), std::end(kNames), object->Name()) == std::end(kNames)) continue;
        const auto* rect = object->GetComponent<Engine::RectTransform>();
        if (!rect) continue;
        const Engine::Rect onScreen = rect->LaidOutScreenRect();
        if (onScreen.Size().x <= 0.0f || onScreen.Size().y <= 0.0f) continue;
        return Button{object->Name(), onScreen.Center()};
    }
    return std::nullopt;
}

}  // namespace MudRunner::Autoplay
