#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "game/flow/levelloop/State.h"
#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Waits out the finish and routes the loop by its outcome: to the complete or fail state, or
// back to level clear on a restart.
class ActionLevelFinish : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    Engine::Handle<Core::LevelLoop::State> m_CompleteState;
    Engine::Handle<Core::LevelLoop::State> m_FailState;

    Engine::Routine Action() override;
    void Reset() override;

    BOOST_DESCRIBE_CLASS(ActionLevelFinish, (Core::LevelLoop::StateAction), (m_CompleteState, m_FailState), (), ())
};

}  // namespace Tarnel::LevelLoop
