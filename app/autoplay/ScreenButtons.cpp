#include "app/autoplay/ScreenButtons.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace MudRunner::Autoplay {

namespace {

template <class Named>
void CollectShowing(const Engine::SceneObject& object, const Named& named,
                    std::vector<ScreenButtons::Button>& found) {
    if (!object.ActiveInHierarchy()) return;
    if (!object.IsDestroyPending() && named(object.Name()))
        if (const auto* rect = object.GetComponent<Engine::RectTransform>()) {
            const Engine::Rect onScreen = rect->LaidOutScreenRect();
            if (onScreen.Size().x > 0.0f && onScreen.Size().y > 0.0f)
                found.push_back({object.Name(), onScreen, &object});
        }
    for (const Engine::Transform* child : object.GetTransform().Children()) CollectShowing(child->Owner(), named, found);
}

// A button a player can see is on a canvas: the search walks the branches the canvases show,
// not every object in the world (hidden screens and the level's props are most of them).
template <class Named>
std::vector<ScreenButtons::Button> AllShowing(const Engine::World& world, const Named& named) {
    std::vector<ScreenButtons::Button> found;
    for (const Engine::Canvas* canvas : world.FindAll<Engine::Canvas>())
        if (canvas->IsRoot()) CollectShowing(canvas->GetSceneObject(), named, found);
    return found;
}

// Of two buttons of the name at once, the one the world made first wins, as a walk over the
// world's objects would find it.
std::optional<ScreenButtons::Button> FirstMade(const Engine::World& world, const std::vector<ScreenButtons::Button>& found,
                                               std::string_view name) {
    std::vector<const ScreenButtons::Button*> named;
    for (const auto& button : found)
        if (button.name == name) named.push_back(&button);
    if (named.size() < 2) return named.empty() ? std::nullopt : std::optional(*named.front());
    for (const auto& object : world.Objects())
        for (const auto* button : named)
            if (button->object == object.get()) return *button;
    return std::nullopt;
}

}  // namespace

// In kNames order: an offer's decline button is drawn over the tap-to-play screen's play button.
std::optional<ScreenButtons::Button> ScreenButtons::Showing(const Engine::World& world) {
    const auto found = AllShowing(world, [](const std::string& candidate) {
        return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* name) { return candidate == name; });
    });
    for (const char* name : kNames)
        if (auto button = FirstMade(world, found, name)) return button;
    return std::nullopt;
}

std::optional<ScreenButtons::Button> ScreenButtons::Showing(const Engine::World& world, std::string_view name) {
    return FirstMade(world, AllShowing(world, [name](const std::string& candidate) { return candidate == name; }), name);
}

bool ScreenButtons::OnTop(const Engine::World& world, const Button& button) {
    const Engine::Graphic* hit = Engine::UiRaycaster::Raycast(world, button.rect.Center());
    for (const Engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->Owner() == button.object) return true;
    return false;
}

}  // namespace MudRunner::Autoplay
