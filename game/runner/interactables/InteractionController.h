#pragma once

#include <boost/describe/class.hpp>

#include "engine/object/Component.h"

namespace Tarnel::Game {

// On the runner: reacts to the special trigger volumes of the track by their tag (the mud's
// entry and exit, the solo run and the boss finish), and only while the game is playing.
class InteractionController : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

    BOOST_DESCRIBE_CLASS(InteractionController, (Engine::Component), (), (), ())
};

}  // namespace Tarnel::Game
