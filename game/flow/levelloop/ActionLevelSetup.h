#pragma once

#include <boost/describe/class.hpp>

#include "game/core/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Loads the level's scene beside the boot and user-interface scenes and makes it active;
// every tenth level up to the fiftieth is reported to attribution.
class ActionLevelSetup : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    Engine::Routine Action() override;
    void Reset() override {}

    BOOST_DESCRIBE_CLASS(ActionLevelSetup, (Core::LevelLoop::StateAction), (), (), ())
};

}  // namespace Tarnel::LevelLoop
