/*
 * Takes the runner and its spline follower at set-up and plays the jump feedback on request;
 * without a feedback, a jump does nothing.
 */
#include "game/runner/movement/JumpSystem.h"

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "game/runner/Runner.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::JumpSystem)

namespace Tarnel::RunnerGenerator {

void JumpSystem::Setup() {
    m_Runner = GetSceneObject().GetComponentInParent<Runner>();
    if (m_Runner) m_SplineController = m_Runner->m_SplineController;
}

void JumpSystem::Jump() {
    if (m_JumpFeedback) m_JumpFeedback->Play();
}

}  // namespace Tarnel::RunnerGenerator
