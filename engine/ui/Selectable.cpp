/*
 * Turns pointer and enable events into a displayed state and a colour fade on the target graphic.
 * The handlers change the press flag or the interactable field, then call RefreshState, which
 * works out the state afresh, compares it with the one last shown and runs DoStateTransition only
 * on a difference. Disabling forgets what was shown, so the next enabling applies its colour
 * again.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::Selectable)

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // Without this, a control made interactable again would come back as pressed from the old
    // touch.
    if (!interactable) m_pressed = false;
    RefreshState(false);
}

Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return m_pressed ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::StateColor(SelectionState state) const {
    Color color = m_Colors.m_NormalColor;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: color = m_Colors.m_HighlightedColor; break;
        case SelectionState::Pressed: color = m_Colors.m_PressedColor; break;
        case SelectionState::Selected: color = m_Colors.m_SelectedColor; break;
        case SelectionState::Disabled: color = m_Colors.m_DisabledColor; break;
    }
    const float k = m_Colors.m_ColorMultiplier;
    return {color.r * k, color.g * k, color.b * k, color.a * k};
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Tests the press, not interactability, so a release still ends a press when m_Interactable
    // was cleared directly in between.
    if (!m_pressed) return;
    m_pressed = false;
    RefreshState(false);
}

void Selectable::OnCreated() {
    if (!m_TargetGraphic) m_TargetGraphic = GetSceneObject().GetComponent<Graphic>();
}

void Selectable::OnEnabled() { RefreshState(true); }

void Selectable::OnDisabled() {
    m_pressed = false;
    m_shown = false;
}

void Selectable::RefreshState(bool instant) {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentState();
    // OnAfterFrame calls this repeatedly; returning on an unchanged state keeps a running fade
    // from being restarted.
    if (m_shown && state == m_shownState) return;
    m_shown = true;
    m_shownState = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (m_Transition != Transition::ColorTint) return;
    if (Graphic* target = m_TargetGraphic.Get())
        target->CrossFadeColor(StateColor(state), instant ? 0.0f : m_Colors.m_FadeDuration, true, true);
}

}  // namespace Engine
