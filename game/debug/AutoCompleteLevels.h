#pragma once

#include <boost/describe/class.hpp>

#include "engine/object/Component.h"

namespace Tarnel::Debug {

// Stands in for the player and for gameplay that does not exist yet: passes the tap-to-play and
// wait-for-player steps, completes each level after a few seconds of play, and presses the
// completed screen's next button (or the failed screen's restart), so the level loop can be
// walked headless. Designers switch it off once the levels can be finished for real.
class AutoCompleteLevels : public Engine::Component {
public:
    bool m_IsActive = true;
    float m_PlaySeconds = 3.0f;  // game time in the play state before the level counts as completed

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(AutoCompleteLevels, (Engine::Component), (m_IsActive, m_PlaySeconds), (), ())

private:
    float m_playedSeconds = 0.0f;
};

}  // namespace Tarnel::Debug
