#include "app/autoplay/ScreenButtons.h"

#include <algorithm>
#include <iterator>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"

namespace MudRunner::Autoplay {

namespace {

void CollectShown(const Engine::SceneObject& object, std::vector<const Engine::SceneObject*>& shown) {
    if (!object.ActiveInHierarchy()) return;
    shown.push_back(&object);
    for (const Engine::Transform* child : object.GetTransform().Children()) CollectShown(child->Owner(), shown);
}

}  // namespace

// A button a player can see is on a canvas: the walk covers the branches the canvases show, not
// every object in the world (hidden screens and the level's props are most of them).
ScreenButtons::ScreenButtons(const Engine::World& world) : m_world(world) {
    for (const Engine::Canvas* canvas : world.FindAll<Engine::Canvas>())
        if (canvas->IsRoot()) CollectShown(canvas->GetSceneObject(), m_shown);
}

template <class Named>
std::vector<ScreenButtons::Button> ScreenButtons::AllShowing(const Named& named) const {
    std::vector<Button> found;
    for (const Engine::SceneObject* object : m_shown) {
        if (object->IsDestroyPending() || !named(object->Name())) continue;
        if (const auto* rect = object->GetComponent<Engine::RectTransform>()) {
            const Engine::Rect onScreen = rect->LaidOutScreenRect();
            if (onScreen.Size().x > 0.0f && onScreen.Size().y > 0.0f) found.push_back({object->Name(), onScreen, object});
        }
    }
    return found;
}

// Of two buttons of the name at once, the one the world made first wins, as a walk over the
// world's objects would find it.
std::optional<ScreenButtons::Button> ScreenButtons::FirstMade(const std::vector<Button>& found,
                                                              std::string_view name) const {
    std::vector<const Button*> named;
    for (const auto& button : found)
        if (button.name == name) named.push_back(&button);
    if (named.size() < 2) return named.empty() ? std::nullopt : std::optional(*named.front());
    for (const auto& object : m_world.Objects())
        for (const auto* button : named)
            if (button->object == object.get()) return *button;
    return std::nullopt;
}

// In kNames order: an offer's decline button is drawn over the tap-to-play screen's play button.
std::optional<ScreenButtons::Button> ScreenButtons::Showing() const {
    const auto found = AllShowing([](const std::string& candidate) {
        return std::any_of(std::begin(kNames), std::end(kNames), [&](std::string_view name) { return candidate == name; });
    });
    for (const std::string_view name : kNames)
        if (auto button = FirstMade(found, name)) return button;
    return std::nullopt;
}

std::optional<ScreenButtons::Button> ScreenButtons::Showing(std::string_view name) const {
    return FirstMade(AllShowing([name](const std::string& candidate) { return candidate == name; }), name);
}

bool ScreenButtons::OnTop(const Button& button) {
    // Laying out again what was just laid out changes nothing: one layout serves every question.
    const Engine::Graphic* hit = m_laidOut ? Engine::UiRaycaster::RaycastLaidOut(m_world, button.rect.Center())
                                           : Engine::UiRaycaster::Raycast(m_world, button.rect.Center());
    m_laidOut = true;
    for (const Engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->Owner() == button.object) return true;
    return false;
}

}  // namespace MudRunner::Autoplay
