#pragma once

#include <boost/describe/class.hpp>
#include <map>

#include "engine/handle/Handle.h"
#include "engine/input/Finger.h"
#include "engine/notify/Notification.h"
#include "engine/object/Component.h"

namespace Engine {

class PointerHandler;

// Routes fingers to the user interface: when a finger goes down, the handler of the top-most
// raycast-target graphic under it is told and remembered; when that finger lifts, the
// remembered handler is told, and clicks if the finger lifted over it. One per run (the UI
// scene holds it); events are routed during input polling, before anything else of the frame.
class PointerInput : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // The handler that takes events from this graphic: the first component implementing
    // PointerHandler on its object or a parent.
    static PointerHandler* HandlerFor(Component* graphic, Component** owner = nullptr);

    BOOST_DESCRIBE_CLASS(PointerInput, (Component), (), (), ())

private:
    struct Press {
        Handle<Component> handler;
        glm::vec2 position;
    };
    void Down(const Finger& finger);
    void Up(const Finger& finger);
    PointerHandler* HandlerAt(glm::vec2 point, Component** owner) const;

    std::map<int, Press> m_presses;  // by finger
    Notification<const Finger&>::ListenerId m_downListener = 0;
    Notification<const Finger&>::ListenerId m_upListener = 0;
};

}  // namespace Engine
