/*
 * Extends the engine button with a style laid on at creation, a tint over its whole hierarchy on
 * each state change, and a sequence on release. The base class runs first for transitions and
 * releases, while the style goes on before the base's own creation step.
 */
#include "game/ui/core/CoreButton.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Core::UI::CoreButton)

namespace Tarnel::Core::UI {

void CoreButton::ApplyState(const Engine::Color& _color) {
    // Images and labels are graphics too: one pass tints them all.
    for (Engine::Graphic* graphic : GetSceneObject().GetComponentsInChildren<Engine::Graphic>(true))
        graphic->CrossFadeColor(_color, 0.0f, true, true);
}

void CoreButton::OnCreated() {
    ApplyStyle();
    Button::OnCreated();
}

void CoreButton::ApplyStyle() {
    const auto show = [](Engine::Graphic* part, bool shown, const Engine::Color& color) {
        if (!part) return;
        part->GetSceneObject().SetActive(shown);
        // The colour is set on hidden parts too, so it is already right if a part is shown later.
        part->m_Color = color;
    };
    show(m_Inline.Get(), m_Type != Type::Transparent, m_InlineColor);
    show(m_Outline.Get(), m_Type == Type::Outlined, m_OutlineColor);
    Engine::Graphic* shadow = m_Shadow.Get();
    show(shadow, m_Type == Type::Shadowed, m_ShadowColor);
    // The distance is written as the position itself, not added to it, so applying the style again
    // does not move the shadow further.
    if (Engine::RectTransform* rect = shadow ? shadow->Rect() : nullptr) rect->SetAnchoredPosition(m_ShadowDistance);
}

void CoreButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    switch (state) {
        case SelectionState::Highlighted: HighLightState(); break;
        case SelectionState::Pressed: PressState(); break;
        case SelectionState::Selected: SelectState(); break;
        case SelectionState::Disabled: DisableState(); break;
        // Normal lands here, as does any state without a case.
        default: NormalState(); break;
    }
}

void CoreButton::OnPointerUp(const Engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    if (Engine::FeedbackSequence* feedback = m_ClickFeedback.Get()) feedback->Play();
}

}  // namespace Tarnel::Core::UI
