#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Tarnel::Core::UI {

// The game's standard button: every graphic on it and its children takes the colour of its
// state at once (so a label and an icon darken with the plate), and a release plays its click
// sequence. Its style (a plate, an outline round it, a shadow under it) is laid on once, when
// it is created, from the style fields: content names the parts and the look, the button
// colours and shows them.
class CoreButton : public Engine::Button {
public:
    enum class Type { Default = 0, Outlined = 1, Shadowed = 2, Transparent = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Default, Outlined, Shadowed, Transparent)

    Engine::Handle<Engine::FeedbackSequence> m_ClickFeedback;
    ENGINE_NOTE(CoreButton, m_ClickFeedback, "played when the pointer is released on the button", "")
    Engine::Handle<Engine::Graphic> m_Inline;
    ENGINE_NOTE(CoreButton, m_Inline, "the plate: shown in m_InlineColor, hidden when Transparent", "")
    Engine::Handle<Engine::Graphic> m_Outline;
    ENGINE_NOTE(CoreButton, m_Outline, "the frame round the plate: shown in m_OutlineColor only when Outlined", "")
    Engine::Handle<Engine::Graphic> m_Shadow;
    ENGINE_NOTE(CoreButton, m_Shadow,
                "drawn under the plate, m_ShadowDistance off its place, in m_ShadowColor, only when Shadowed", "")
    Type m_Type = Type::Default;
    Engine::Color m_OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color m_InlineColor = Engine::Color::White();
    Engine::Color m_ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 m_ShadowDistance{0.0f, -8.0f};
    ENGINE_NOTE(CoreButton, m_ShadowDistance, "how far the shadow lies from the plate", "canvas pixels")

    void NormalState() { ApplyState(StateColor(SelectionState::Normal)); }
    void HighLightState() { ApplyState(StateColor(SelectionState::Highlighted)); }
    void PressState() { ApplyState(StateColor(SelectionState::Pressed)); }
    void SelectState() { ApplyState(StateColor(SelectionState::Selected)); }
    void DisableState() { ApplyState(StateColor(SelectionState::Disabled)); }
    // Tints every graphic of the button and its children to _color, alpha included, at once.
    void ApplyState(const Engine::Color& _color);
    // Shows, hides and colours the style parts by m_Type; parts not named are left as they are.
    void ApplyStyle();

    void OnCreated() override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(CoreButton, (Engine::Button),
                         (m_ClickFeedback, m_Inline, m_Outline, m_Shadow, m_Type, m_OutlineColor, m_InlineColor,
                          m_ShadowColor, m_ShadowDistance),
                         (), ())

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace Tarnel::Core::UI
