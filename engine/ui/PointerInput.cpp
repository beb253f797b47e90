/*
 * Turns finger events into down, up and click calls on pointer handlers. While enabled it listens
 * to the input; Down finds the handler under the finger and stores it by finger index, and Up
 * takes that entry out and reports to the same handler. A finger that went down over no handler
 * leaves no entry, so its lift is ignored.
 */
#include "engine/ui/PointerInput.h"

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRaycaster.h"

ENGINE_REGISTER_COMPONENT(Engine::PointerInput)

namespace Engine {

void PointerInput::OnEnabled() {
    Input& input = GetWorld().GetInput();
    // The callbacks capture this, so OnDisabled must unsubscribe both.
    m_downListener = input.FingerDown().Subscribe([this](const Finger& finger) { Down(finger); });
    m_upListener = input.FingerUp().Subscribe([this](const Finger& finger) { Up(finger); });
}

void PointerInput::OnDisabled() {
    Input& input = GetWorld().GetInput();
    input.FingerDown().Unsubscribe(m_downListener);
    input.FingerUp().Unsubscribe(m_upListener);
    // A press cut short by disabling must not leave a button stuck pressed.
    for (const auto& [finger, press] : m_presses) {
        if (auto* handler = dynamic_cast<PointerHandler*>(press.handler.Get()))
            handler->OnPointerUp({finger, press.position, press.position});
    }
    m_presses.clear();
}

// Starts at the graphic's own object and climbs; on each object the first handler in component
// order wins. Without a result *owner is left untouched, so callers set it to null first.
PointerHandler* PointerInput::HandlerFor(Component* graphic, Component** owner) {
    for (Transform* t = graphic ? &graphic->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& component : t->Owner().Components()) {
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) {
                if (owner) *owner = component.get();
                return handler;
            }
        }
    }
    return nullptr;
}

PointerHandler* PointerInput::HandlerAt(glm::vec2 point, Component** owner) const {
    return HandlerFor(UiRaycaster::Raycast(GetSceneObject().GetWorld(), point), owner);
}

void PointerInput::Down(const Finger& finger) {
    Component* owner = nullptr;
    PointerHandler* handler = HandlerAt(finger.screenPosition, &owner);
    if (!handler) return;
    // Stored before the callback runs, so a handler that disables this component from
    // OnPointerDown still gets its up.
    m_presses[finger.index] = {Handle<Component>(owner), finger.screenPosition};
    handler->OnPointerDown({finger.index, finger.screenPosition, finger.screenPosition});
}

void PointerInput::Up(const Finger& finger) {
    const auto press = m_presses.find(finger.index);
    if (press == m_presses.end()) return;
    Component* pressed = press->second.handler.Get();
    const PointerEvent event{finger.index, finger.screenPosition, press->second.position};
    // The event is already copied out of the entry. Erasing before the callbacks keeps OnDisabled
    // from sending a second up if the handler disables this component.
    m_presses.erase(press);
    auto* handler = dynamic_cast<PointerHandler*>(pressed);
    if (!handler) return;  // destroyed while held
    handler->OnPointerUp(event);
    Component* under = nullptr;
    // Looked up after OnPointerUp, so the click test sees whatever that callback changed.
    HandlerAt(finger.screenPosition, &under);
    if (under == pressed) handler->OnPointerClick(event);
}

}  // namespace Engine
