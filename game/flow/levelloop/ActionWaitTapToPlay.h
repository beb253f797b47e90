#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/levelloop/StateAction.h"

namespace Tarnel::LevelLoop {

// Waits for the tap-to-play screen's button; after the first tap of a run later levels skip
// this state, unless it is asked for every level.
class ActionWaitTapToPlay : public Core::LevelLoop::StateAction {
public:
    using StateAction::StateAction;

    bool m_IsActiveEveryLoop = false;  // ask for the tap before every level
    bool m_IsTapToPlayPassed = false;  // run time: set by the tap-to-play screen's play button

    Engine::Routine Action() override;
    void Reset() override;

    BOOST_DESCRIBE_CLASS(ActionWaitTapToPlay, (Core::LevelLoop::StateAction), (m_IsActiveEveryLoop, m_IsTapToPlayPassed), (), ())
};

}  // namespace Tarnel::LevelLoop
