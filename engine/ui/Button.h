#pragma once

#include <boost/describe/class.hpp>

#include "engine/notify/Notification.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A selectable that clicks when a finger lifts over it after going down over it.
class Button : public Selectable {
public:
    Notification<>& OnClick() { return m_onClick; }
    // Clicks as a finger would, if the button is interactable.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (), (), ())

private:
    Notification<> m_onClick;
};

}  // namespace Engine
