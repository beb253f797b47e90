#pragma once

#include <boost/describe/class.hpp>
#include "engine/handle/Handle.h"
#include "engine/notify/Subscriptions.h"
#include "engine/object/Component.h"
#include "game/flow/events/EventParams.h"

namespace Engine {
struct Finger;
}

namespace Tarnel::Game {

class WeaponController2;

// The boss fight's trigger finger: once the finish has started, the weapons fire only while the
// player presses, and for m_TapSpeedDuration seconds of real time after the last frame a finger
// was down, so quick repeated taps keep them firing.
class FinishTapTapController : public Engine::Component {
public:
    Engine::Handle<WeaponController2> m_WeaponController2;
    float m_TapSpeedDuration = 1.0f;  // seconds of fire after the last frame with a finger down
    bool m_Finish = false;
    float m_Duration = 0.0f;  // seconds left of the current shooting window
    float m_LastTapTime = 0.0f;

    // Stops reacting to fingers and stops tap-shooting; the fight's end calls it.
    void UnRegisterTap();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(FinishTapTapController, (Engine::Component),
                         (m_WeaponController2, m_TapSpeedDuration, m_Finish, m_Duration, m_LastTapTime), (), ())

private:
    void OnFingerTap(const Engine::Finger&);
    void OnFingerUpdate(const Engine::Finger&);
    void OnFingerUp(const Engine::Finger&);
    void OnFinishStart(const Managers::EventParams*);
    bool InFinish() const;

    Engine::Subscriptions m_fingers;  // the three finger handlers, taken back by UnRegisterTap
};

}  // namespace Tarnel::Game
