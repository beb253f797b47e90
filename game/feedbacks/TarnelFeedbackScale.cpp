/*
 * Drives a target's local scale from three axis curves, one coroutine per play. OnPlay picks the
 * remapped ends and starts Animation, which steps a journey through the duration each frame and
 * hands a per-axis value function to Apply. InitialScale is the shared state: initialising and
 * each animation start record it, Additive mode builds on it, and OnReset writes it back.
 */
#include "game/feedbacks/TarnelFeedbackScale.h"

#include <algorithm>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_TYPE(Tarnel::Feedbacks::TarnelFeedbackScale)

namespace Tarnel::Feedbacks {

namespace {
float RemapScale(float x, float zero, float one) { return zero + x * (one - zero); }
}  // namespace

void TarnelFeedbackScale::OnInitialise(Engine::SceneObject&) {
    if (m_Active)
        if (Engine::SceneObject* target = AnimateScaleTarget.Get()) InitialScale = target->GetTransform().LocalScale();
}

// Unscaled time needs a host to reach the world's clock; without one the feedback's own delta is
// used.
float TarnelFeedbackScale::Delta() const {
    const Engine::FeedbackSequence* host = Host();
    if (TimeScale == TimeScales::Unscaled && host) return host->GetWorld().GetTime().UnscaledDelta();
    return FeedbackDeltaTime();
}

// Intensity stretches both remapped ends in the curve modes: at 0.5 the default ends 1 and 2
// become 0.5 and 1. ToDestination ignores it.
void TarnelFeedbackScale::OnPlay(const glm::vec3&, float intensity) {
    if (!m_Active || !AnimateScaleTarget) return;
    // A disabled host still lets the play through if it plays itself on enable.
    if (!HostActiveAndEnabled() && !HostAutoPlaysOnEnable()) return;
    if (Mode == Modes::ToDestination) {
        if (AllowAdditivePlays || !Running()) StartRoutine(Animation(RemapCurveZero, RemapCurveOne));
        return;
    }
    if (!AllowAdditivePlays && Running()) return;
    // The base hands a constant-intensity step 1 already.
    m_routine = StartRoutine(Animation(intensity * RemapCurveZero, intensity * RemapCurveOne));
}

template <class Value>
void TarnelFeedbackScale::Apply(Engine::SceneObject& target, float progress, Value&& value) {
    const bool animated[3] = {AnimateX, AnimateY, AnimateZ};
    // Read afresh on each call, so an axis that is not animated keeps whatever other code has set
    // meanwhile.
    NewScale = target.GetTransform().LocalScale();
    for (int axis = 0; axis < 3; ++axis)
        if (animated[axis]) NewScale[axis] = value(axis, progress);
    target.GetTransform().SetLocalScale(NewScale);
}

Engine::Routine TarnelFeedbackScale::Animation(float zero, float one) {
    const float d = Duration();
    Engine::SceneObject* target = AnimateScaleTarget.Get();
    // Leaving on a zero duration also keeps the division by d below valid.
    if (!target || d == 0.0f) co_return;
    const bool toDestination = Mode == Modes::ToDestination;
    InitialScale = target->GetTransform().LocalScale();
    // A local copy, because an overlapping play overwrites InitialScale.
    const glm::vec3 from = InitialScale;
    const Engine::AnimationCurve* curves[3] = {&AnimateScaleX, &AnimateScaleY, &AnimateScaleZ};
    const auto value = [&](int axis, float progress) {
        const float curve = curves[axis]->Evaluate(progress) + Offset;
        if (toDestination)
            return RemapScale(from[axis] + (DestinationScale[axis] - from[axis]) * curve, RemapCurveZero, RemapCurveOne);
        // With ends 1 and 2, a curve value of 0.5 gives 1.5; Additive on a base of 1 then gives
        // 2.5.
        const float scale = RemapScale(curve, zero, one);
        return Mode == Modes::Additive ? scale + InitialScale[axis] : scale;
    };
    const bool forwards = NormalPlayDirection();
    float journey = forwards ? 0.0f : d;
    while (journey >= 0.0f && journey <= d) {
        // The target may be destroyed between frames, so the handle is resolved again after each
        // wait.
        target = AnimateScaleTarget.Get();
        if (!target) co_return;
        Apply(*target, std::clamp(journey / d, 0.0f, 1.0f), value);
        journey += forwards ? Delta() : -Delta();
        co_await Engine::NextFrame{};
    }
    target = AnimateScaleTarget.Get();
    if (!target) co_return;
    if (toDestination) {
        // Written directly, since the last step in the loop usually falls short of the end and the
        // curve need not finish on it.
        target->GetTransform().SetLocalScale(forwards ? DestinationScale : from);
    } else {
        Apply(*target, FinalNormalizedTime(), value);
        m_routine = 0;
    }
}

void TarnelFeedbackScale::OnReset() {
    if (Engine::SceneObject* target = AnimateScaleTarget.Get()) target->GetTransform().SetLocalScale(InitialScale);
}

}  // namespace Tarnel::Feedbacks
