#pragma once

#include <boost/describe/class.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"

namespace Tarnel::Game {

// The pad on the track in front of a slot machine: the runner stepping on it spins the machine
// it belongs to (the SlotGateController among its parents).
class SpinButton : public Engine::Component {
public:
    Engine::Handle<Engine::FeedbackSequence> m_PressFeedbacks;

    void Press();

    BOOST_DESCRIBE_CLASS(SpinButton, (Engine::Component), (m_PressFeedbacks), (), ())
};

}  // namespace Tarnel::Game
