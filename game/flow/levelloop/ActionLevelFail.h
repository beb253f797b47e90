#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Reports the failed level and waits for the failed screen's restart button.
class ActionLevelFail : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    Engine::Routine Action() override;
    void Reset() override {}

    BOOST_DESCRIBE_CLASS(ActionLevelFail, (Core::LevelLoop::StateAction), (), (), ())
};

}  // namespace Tarnel::LevelLoop
