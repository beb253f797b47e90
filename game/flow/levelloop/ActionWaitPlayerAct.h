#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Waits for the wait-for-player screen's play button, when this step is active at all.
class ActionWaitPlayerAct : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    bool m_IsActive = false;  // whether the wait-for-player step happens

    Engine::Routine Action() override;
    void Reset() override {}

    BOOST_DESCRIBE_CLASS(ActionWaitPlayerAct, (Core::LevelLoop::StateAction), (m_IsActive), (), ())
};

}  // namespace Tarnel::LevelLoop
