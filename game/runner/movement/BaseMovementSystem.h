#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/spline/SplineFollower.h"

namespace Tarnel::RunnerGenerator {

class Runner;

// Moves the runner: starts and stops its follower at the remote speeds. Sits on a child of the
// runner and takes the runner's parts at set-up.
class BaseMovementSystem : public Engine::Component {
public:
    bool m_Active = false;  // steering runs only while set
    Engine::Handle<Engine::SplineFollower> m_SplineController;
    Engine::Handle<Engine::SceneObject> m_MovementContainer;
    Engine::Handle<Engine::SceneObject> m_RotationContainer;
    Engine::Handle<Runner> m_Runner;

    // The remote running and mud speeds, read at each start.
    float MoveSpeed() const;
    float MudMoveSpeed() const;

    void OnStart() override { Setup(); }
    virtual void Setup();
    virtual void StartMove(bool isMud);
    virtual void StopMove();

    BOOST_DESCRIBE_CLASS(BaseMovementSystem, (Engine::Component),
                         (m_Active, m_SplineController, m_MovementContainer, m_RotationContainer, m_Runner), (), ())
};

}  // namespace Tarnel::RunnerGenerator
