#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Advances the saved level index and banks the level's remaining coins.
class ActionNextLevel : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    Engine::Routine Action() override;
    void Reset() override {}

    BOOST_DESCRIBE_CLASS(ActionNextLevel, (Core::LevelLoop::StateAction), (), (), ())
};

}  // namespace Tarnel::LevelLoop
