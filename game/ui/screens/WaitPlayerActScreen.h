#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/ui/Button.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/screens/LevelLoopScreen.h"

namespace Tarnel::UI {

// Before every level's run: waits for the player to touch, so the run never starts under an
// idle hand. It shows once the camera has arrived at the runner: a new level opens with the
// camera flying in from where the last one ended, and the hint over that flight pointed at nothing.
class WaitPlayerActScreen : public LevelLoopScreen<WaitPlayerActScreen> {
public:
    Engine::Handle<Engine::Button> m_PlayButton;  // clicks OnClickPlayBtn

    WaitPlayerActScreen()
        : LevelLoopScreen(Managers::EventNames::kWaitPlayerActStart, Managers::EventNames::kWaitPlayerActEnd) {}

    // Tells the game manager the player acted; the wait-for-player step consumes it.
    void OnClickPlayBtn();

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(WaitPlayerActScreen, (Core::UI::Screen<WaitPlayerActScreen>), (m_PlayButton), (), ())

protected:
    void OnShowEvent(const Managers::EventParams* params) override;
    void OnHideEvent(const Managers::EventParams* params) override;

private:
    Engine::Routine ShowAfterTheCamera();

    Engine::RoutineId m_pendingShow = 0;
};

}  // namespace Tarnel::UI
