/*
 * A pointer click and a direct Press raise the same notification, only while interactable.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::Button)

namespace Engine {

void Button::Press() {
    if (IsInteractable()) m_onClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace Engine
