#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

// A control that reacts to the pointer: it is pressed while a finger that went down on it is
// held, and shows each state by tinting its target graphic with the colour block. A
// non-interactable selectable shows the disabled colour and ignores the pointer, though its
// graphic still hides what is below it.
class Selectable : public Component, public PointerHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Transition, None, ColorTint)
    BOOST_DESCRIBE_NESTED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    Handle<Graphic> m_TargetGraphic;

    bool IsInteractable() const { return m_Interactable && IsActiveAndEnabled(); }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_pressed; }
    SelectionState CurrentState() const;
    // The colour of a state from the colour block, times its multiplier.
    Color StateColor(SelectionState state) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // Without a target graphic, the selectable tints the graphic on its own object.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Picks up changes made to the fields directly (m_Interactable written by code).
    void OnAfterFrame() override { RefreshState(false); }

    BOOST_DESCRIBE_CLASS(Selectable, (Component), (m_Interactable, m_Transition, m_Colors, m_TargetGraphic), (), ())

protected:
    // Shows a new state; instant when there must be no fade (enabling).
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Runs the transition when the state differs from the one shown.
    void RefreshState(bool instant);

private:
    bool m_pressed = false;
    bool m_shown = false;
    SelectionState m_shownState = SelectionState::Normal;
};

}  // namespace Engine
