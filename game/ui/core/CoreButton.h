#pragma once

#include <boost/describe/class.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"

namespace Tarnel::Core::UI {

// The game's standard button: every graphic on it and its children takes the colour of its
// state at once (so a label and an icon darken with the plate), and a release plays its click
// sequence.
class CoreButton : public Engine::Button {
public:
    Engine::Handle<Engine::FeedbackSequence> m_ClickFeedback;

    void NormalState() { ApplyState(StateColor(SelectionState::Normal)); }
    void HighLightState() { ApplyState(StateColor(SelectionState::Highlighted)); }
    void PressState() { ApplyState(StateColor(SelectionState::Pressed)); }
    void SelectState() { ApplyState(StateColor(SelectionState::Selected)); }
    void DisableState() { ApplyState(StateColor(SelectionState::Disabled)); }
    // Tints every graphic of the button and its children to _color, alpha included, at once.
    void ApplyState(const Engine::Color& _color);

    void OnPointerUp(const Engine::PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(CoreButton, (Engine::Button), (m_ClickFeedback), (), ())

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace Tarnel::Core::UI
