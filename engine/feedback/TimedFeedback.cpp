/*
 * Runs one routine per play that turns elapsed time into eased progress for the subclass's Apply.
 */
#include "engine/feedback/TimedFeedback.h"

#include <algorithm>

#include "engine/object/SceneObject.h"

namespace Engine {

namespace {
// Frame times are summed in floats; a 0.2 s move at 0.02 s a frame must end on frame 10.
constexpr double kTimedStepTolerance = 1e-5;
}  // namespace

void TimedFeedback::OnPlay(const glm::vec3&, float) {
    if (!m_Target) return;
    // Ids start at 1, so the initial 0 matches no routine and the first play stops nothing.
    StopRoutine(m_running);
    m_running = StartRoutine(Animate());
}

Routine TimedFeedback::Animate() {
    const float duration = Duration();
    const bool forwards = NormalPlayDirection();
    if (SceneObject* target = m_Target.Get()) Begin(target->GetTransform());
    for (double elapsed = 0.0;; elapsed += FeedbackDeltaTime()) {
        // Looked up again each frame, since the target may be destroyed during the wait.
        SceneObject* target = m_Target.Get();
        if (!target) co_return;
        // A duration of 0 applies the end value at once and avoids the division below.
        const bool done = duration <= 0.0f || elapsed + kTimedStepTolerance >= duration;
        const float linear = done ? 1.0f : static_cast<float>(elapsed / duration);
        Apply(target->GetTransform(), ApplyEase(m_Ease, forwards ? linear : 1.0f - linear));
        if (done) co_return;
        co_await NextFrame{};
    }
}

}  // namespace Engine
