/*
 * Moves a list of objects over several frames, one routine per move. OnPlay starts StaggeredRun,
 * which walks the targets and has BeginMove choose the points and launch AtoB or AlongCurve; these
 * place the target through SetPosition each frame and finish in EndMove. The per-target vectors
 * share the index of AnimatePositionTargets, so OnInitialise must size them before a move begins.
 * The AtoB, AlongCurve and RandomAtoB modes use the slots in m_routines to refuse a second move
 * while one runs, unless additive plays are allowed.
 */
#include "game/feedbacks/TarnelFeedbackPosition.h"

#include <algorithm>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_TYPE(Tarnel::Feedbacks::TarnelFeedbackPosition)

namespace Tarnel::Feedbacks {

namespace {
// x is not clamped, so readings outside 0..1 extrapolate: -1 between 0 and 2 gives -2.
float Remap(float x, float zero, float one) { return zero + x * (one - zero); }
}  // namespace

// Answers in the coordinates Space names, the same ones SetPosition writes, so points read here
// can be blended and written back. In RectTransform space z is 0, and an object without that
// component reads as the origin.
glm::vec3 TarnelFeedbackPosition::GetPosition(const Engine::SceneObject& target) const {
    switch (Space) {
        case Spaces::World: return target.GetTransform().Position();
        case Spaces::Local: return target.GetTransform().LocalPosition();
        case Spaces::RectTransform:
            if (auto* rect = target.GetComponent<Engine::RectTransform>()) return {rect->AnchoredPosition(), 0.0f};
            return glm::vec3(0.0f);
    }
    return glm::vec3(0.0f);
}

// An index out of range or an empty handle makes this do nothing, so a move goes on without effect
// once its target is gone. RectTransform space writes through the handles cached by OnInitialise
// and drops z.
void TarnelFeedbackPosition::SetPosition(std::size_t index, const glm::vec3& newPosition) {
    if (index >= AnimatePositionTargets.size()) return;
    Engine::SceneObject* target = AnimatePositionTargets[index].Get();
    if (!target) return;
    switch (Space) {
        case Spaces::World: target->GetTransform().SetPosition(newPosition); return;
        case Spaces::Local: target->GetTransform().SetLocalPosition(newPosition); return;
        case Spaces::RectTransform:
            if (index < RectTransforms.size())
                if (Engine::RectTransform* rect = RectTransforms[index].Get())
                    rect->SetAnchoredPosition({newPosition.x, newPosition.y});
            return;
    }
}

void TarnelFeedbackPosition::OnInitialise(Engine::SceneObject&) {
    const std::size_t count = AnimatePositionTargets.size();
    // Sized ahead of the early returns, so even an inactive step has one entry per target. The
    // zeroed ids let the first play pass Guarded.
    NewPositions.assign(count, glm::vec3(0.0f));
    RectTransforms.assign(count, {});
    InitialPositions.assign(count, glm::vec3(0.0f));
    DestinationPositions.assign(count, glm::vec3(0.0f));
    m_routines.assign(count, 0);
    if (!m_Active) return;
    if (count == 0) {
        Engine::Log::Get().Warning("The animate position target for " + m_Label +
                                   " is null, you have to define it in the inspector");
        return;
    }
    if (Space == Spaces::RectTransform)
        for (std::size_t i = 0; i < count; ++i)
            if (Engine::SceneObject* target = AnimatePositionTargets[i].Get())
                if (auto* rect = target->GetComponent<Engine::RectTransform>()) RectTransforms[i] = *rect;
    DeterminePositions();
}

// Settles the start points at initialisation for the modes that reuse them between plays. A set
// transform overwrites InitialPosition or DestinationPosition itself. ToDestination is skipped
// because BeginMove reads its points afresh at each play.
void TarnelFeedbackPosition::DeterminePositions() {
    if (Mode == Modes::ToDestination) return;
    if (Engine::SceneObject* from = InitialPositionTransform.Get()) InitialPosition = GetPosition(*from);
    if (Engine::SceneObject* to = DestinationPositionTransform.Get()) DestinationPosition = GetPosition(*to);
    for (std::size_t i = 0; i < AnimatePositionTargets.size(); ++i) {
        Engine::SceneObject* target = AnimatePositionTargets[i].Get();
        // A squared length under 1e-10, that is a length under 0.00001, counts as no shared start:
        // (0, 0, 0) makes each target start where it stands, while (0, 2, 0) starts them all at
        // that point.
        const bool own = glm::dot(InitialPosition, InitialPosition) < 1e-10f;
        InitialPositions[i] = own && target ? GetPosition(*target) : InitialPosition;
    }
}

void TarnelFeedbackPosition::OnPlay(const glm::vec3&, float intensity) {
    if (!m_Active || AnimatePositionTargets.empty()) return;
    if (!HostActiveAndEnabled() && !HostAutoPlaysOnEnable()) return;
    // A play before the sequence was initialised sizes the working arrays now.
    if (m_routines.size() != AnimatePositionTargets.size())
        if (Engine::FeedbackSequence* host = Host()) OnInitialise(host->GetSceneObject());
    StartRoutine(StaggeredRun(intensity));
}

Engine::Routine TarnelFeedbackPosition::StaggeredRun(float intensity) {
    const std::size_t count = AnimatePositionTargets.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Engine::SceneObject* target = AnimatePositionTargets[i].Get()) target->SetActive(true);
        BeginMove(i, intensity);
        if (AnimateDurationBetweenTargets > 0.0f && count >= 2) co_await Engine::WaitSeconds{AnimateDurationBetweenTargets};
        OnObjReached.Raise(AnimatePositionTargets[i].Get());
    }
}

// True when a new move must be refused. The id alone is not enough: asking IsRunning lets a play
// through when the recorded routine stopped without reaching EndMove.
bool TarnelFeedbackPosition::Guarded(std::size_t i) const {
    return !AllowAdditivePlays && m_routines[i] != 0 && IsRunning(m_routines[i]);
}

// Start and end go to the routines by value, so a later play that rewrites InitialPositions or
// DestinationPositions does not bend a move in progress.
void TarnelFeedbackPosition::BeginMove(std::size_t i, float intensity) {
    Engine::SceneObject* target = AnimatePositionTargets[i].Get();
    if (!target) return;
    switch (Mode) {
        case Modes::AtoB:
            // Here DestinationPosition is a point, not an offset: RelativePosition is not
            // consulted.
            if (!Guarded(i)) m_routines[i] = StartRoutine(AtoB(i, InitialPositions[i], DestinationPosition, true));
            return;
        case Modes::AlongCurve:
            // The base hands a constant-intensity step 1 already.
            if (!Guarded(i)) m_routines[i] = StartRoutine(AlongCurve(i, InitialPositions[i], intensity));
            return;
        case Modes::ToDestination: {
            // The start is read at each play, so with RelativePosition on, completed forward plays
            // carry the target further: from (2, 0, 0) with a destination of (1, 1, 1) it goes to
            // (3, 1, 1), then to (4, 2, 2).
            InitialPositions[i] = GetPosition(*target);
            DestinationPositions[i] = RelativePosition ? InitialPositions[i] + DestinationPosition : DestinationPosition;
            // A set destination transform wins over both forms above.
            if (Engine::SceneObject* to = DestinationPositionTransform.Get()) DestinationPositions[i] = GetPosition(*to);
            // No id is stored and false is passed, so EndMove leaves the slot in m_routines alone.
            StartRoutine(AtoB(i, InitialPositions[i], DestinationPositions[i], false));
            return;
        }
        case Modes::RandomDestination: {
            InitialPositions[i] = GetPosition(*target);
            const glm::vec3 point = RandomPoint();
            DestinationPositions[i] = RelativePosition ? InitialPositions[i] + point : point;
            StartRoutine(AtoB(i, InitialPositions[i], DestinationPositions[i], false));
            return;
        }
        case Modes::RandomAtoB:
            if (Guarded(i)) return;
            // Drawn only after the guard, so a refused play leaves the stored points of the
            // running move untouched.
            InitialPositions[i] = RandomPoint();
            DestinationPositions[i] = RandomPoint();
            m_routines[i] = StartRoutine(AtoB(i, InitialPositions[i], DestinationPositions[i], true));
            return;
    }
}

glm::vec3 TarnelFeedbackPosition::RandomPoint() {
    // Created on first use, when the host can supply a seed; without a host the seed is 0.
    if (!m_dice) m_dice.emplace(Host() ? Host()->GetWorld().NextSeed() : 0);
    return {m_dice->Range(MinPosition.x, MaxPosition.x), m_dice->Range(MinPosition.y, MaxPosition.y),
            m_dice->Range(MinPosition.z, MaxPosition.z)};
}

float TarnelFeedbackPosition::Delta() const {
    const Engine::FeedbackSequence* host = Host();
    if (TimeScale == TimeScales::Unscaled && host) return host->GetWorld().GetTime().UnscaledDelta();
    return FeedbackDeltaTime();
}

// journey counts seconds up from 0, or down from d in reverse, and the loop ends once it leaves
// 0..d. Direction and duration are read once, so changing them does not affect a move under way.
// With d of 2 and journey at 0.2, progress is 0.1; the default curve gives 0.05 there, so a move
// from 0 to 10 stands at 0.5.
Engine::Routine TarnelFeedbackPosition::AtoB(std::size_t i, glm::vec3 a, glm::vec3 b, bool guarded) {
    const float d = Duration();
    const bool forwards = NormalPlayDirection();
    float journey = forwards ? 0.0f : d;
    while (journey >= 0.0f && journey <= d) {
        const float progress = d > 0.0f ? std::clamp(journey / d, 0.0f, 1.0f) : 1.0f;
        NewPositions[i] = a + (b - a) * AnimatePositionCurve.Evaluate(progress);
        SetPosition(i, NewPositions[i]);
        journey += forwards ? Delta() : -Delta();
        co_await Engine::NextFrame{};
    }
    // The last pass of the loop usually falls short of the end, so the exact end point is set
    // here; in reverse that is a.
    SetPosition(i, forwards ? b : a);
    EndMove(i, guarded);
}

Engine::Routine TarnelFeedbackPosition::AlongCurve(std::size_t i, glm::vec3 start, float intensity) {
    const float d = Duration();
    const bool forwards = NormalPlayDirection();
    const auto place = [this, i, start, intensity](float percent) {
        const Engine::AnimationCurve* curves[3] = {&AnimatePositionCurveX, &AnimatePositionCurveY, &AnimatePositionCurveZ};
        const bool animated[3] = {AnimateX, AnimateY, AnimateZ};
        glm::vec3 position = start;
        for (int axis = 0; axis < 3; ++axis) {
            // An axis that is not animated is still written with its start value each frame, so
            // other movement along it is overwritten.
            if (!animated[axis]) continue;
            // Intensity scales both ends of the range. With RemapCurveZero 0, RemapCurveOne 4 and
            // intensity 0.5, a reading of -1 gives -2: a start of 3 becomes 1 if relative, -2 if
            // not.
            const float v = Remap(curves[axis]->Evaluate(percent), RemapCurveZero * intensity, RemapCurveOne * intensity);
            position[axis] = RelativePosition ? start[axis] + v : v;
        }
        NewPositions[i] = position;
        SetPosition(i, position);
    };
    float journey = forwards ? 0.0f : d;
    while (journey >= 0.0f && journey <= d) {
        place(d > 0.0f ? std::clamp(journey / d, 0.0f, 1.0f) : 1.0f);
        journey += forwards ? Delta() : -Delta();
        co_await Engine::NextFrame{};
    }
    place(FinalNormalizedTime());
    EndMove(i, true);
}

void TarnelFeedbackPosition::EndMove(std::size_t i, bool guarded) {
    // With SetInactiveOnFinish off, this also switches a target back on if it was turned off
    // during the move.
    if (Engine::SceneObject* target = AnimatePositionTargets[i].Get()) target->SetActive(!SetInactiveOnFinish);
    if (guarded) m_routines[i] = 0;
}

// Uses the stored start points, which in RandomAtoB are the first of the two drawn points. Both
// sizes bound the loop, as the target list may have grown since the arrays were sized.
void TarnelFeedbackPosition::OnReset() {
    if (!ResetPositionOnFinish) return;
    for (std::size_t i = 0; i < AnimatePositionTargets.size() && i < InitialPositions.size(); ++i)
        SetPosition(i, InitialPositions[i]);
}

// Clears the ids so that the next play is not refused on account of an earlier move.
void TarnelFeedbackPosition::OnDisable() { std::fill(m_routines.begin(), m_routines.end(), 0); }

}  // namespace Tarnel::Feedbacks
