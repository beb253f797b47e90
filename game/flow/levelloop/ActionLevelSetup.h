#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Loads the level's scene beside the boot and user-interface scenes and makes it active;
// every tenth level up to the fiftieth is reported to attribution. A level scene that cannot be
// played (it fails to load, or has no spline or no runner) is logged by name with what is wrong,
// unloaded, and the level loop stops: the run would otherwise wait forever for a level to end.
class ActionLevelSetup : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    Engine::Routine Action() override;
    void Reset() override {}

    BOOST_DESCRIBE_CLASS(ActionLevelSetup, (Core::LevelLoop::StateAction), (), (), ())
};

}  // namespace Tarnel::LevelLoop
