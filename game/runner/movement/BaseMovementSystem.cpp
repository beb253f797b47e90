/*
 * Starts and stops the runner by writing the follow speed of its spline follower, and keeps the
 * active flag in step with it. Setup takes the follower and containers from the runner and leaves
 * the system at rest, so a start has to come after it.
 */
#include "game/runner/movement/BaseMovementSystem.h"

#include "engine/reflect/Registration.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/runner/Runner.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::BaseMovementSystem)

namespace Tarnel::RunnerGenerator {

float BaseMovementSystem::MoveSpeed() const {
    return Data::Remote::RemoteVariables::Instance()->m_Parameters.m_RunnerSpeed;
}

float BaseMovementSystem::MudMoveSpeed() const {
    return Data::Remote::RemoteVariables::Instance()->m_Parameters.m_RunnerMudSpeed;
}

void BaseMovementSystem::Setup() {
    m_Active = false;
    m_Runner = GetSceneObject().GetComponentInParent<Runner>();
    // Without a runner the fields keep the handles they already had.
    if (m_Runner) {
        m_SplineController = m_Runner->m_SplineController;
        m_MovementContainer = m_Runner->m_MovementContainer;
        m_RotationContainer = m_Runner->m_RotationContainer;
    }
    StopMove();
}

// Calling it again while already moving only switches between the two speeds.
void BaseMovementSystem::StartMove(bool isMud) {
    if (m_SplineController) m_SplineController->m_FollowSpeed = isMud ? MudMoveSpeed() : MoveSpeed();
    m_Active = true;
}

void BaseMovementSystem::StopMove() {
    if (m_SplineController) m_SplineController->m_FollowSpeed = 0.0f;
    m_Active = false;
}

}  // namespace Tarnel::RunnerGenerator
