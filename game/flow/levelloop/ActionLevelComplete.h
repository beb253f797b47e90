#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Reports the completed level and waits for the completed screen's next button.
class ActionLevelComplete : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    Engine::Routine Action() override;
    void Reset() override {}

    BOOST_DESCRIBE_CLASS(ActionLevelComplete, (Core::LevelLoop::StateAction), (), (), ())
};

}  // namespace Tarnel::LevelLoop
