#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Unloads the level scene of the last level (the scene beside the boot and user-interface
// scenes, or the test scene in debug runs).
class ActionLevelClear : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    Engine::Routine Action() override;
    void Reset() override {}

    BOOST_DESCRIBE_CLASS(ActionLevelClear, (Core::LevelLoop::StateAction), (), (), ())
};

}  // namespace Tarnel::LevelLoop
