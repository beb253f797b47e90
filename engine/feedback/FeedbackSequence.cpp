/*
 * Turns the list of steps into a timeline: Play starts the steps that are due and gives each later
 * one a routine that waits out its offset. The ids of those routines, and of the one that ends the
 * play, sit in m_timeline, so Stop, a new Play or a disable can cancel them. Steps already started
 * run their own routines, which are ended through the step.
 */
#include "engine/feedback/FeedbackSequence.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::FeedbackSequence)

namespace Engine {

FeedbackSequence::~FeedbackSequence() {
    // The steps are destroyed after this body and their destructors stop routines through the
    // host; detaching first leaves them nothing to stop on a dying sequence.
    for (auto& step : m_Feedbacks)
        if (step) step->Detach();
}

void FeedbackSequence::Initialise() { Initialise(GetSceneObject()); }

void FeedbackSequence::Initialise(SceneObject& owner) {
    m_initialised = true;
    for (auto& step : m_Feedbacks)
        if (step) step->Initialise(*this, owner);
}

float FeedbackSequence::TotalDuration() const {
    float total = 0.0f;
    for (const auto& step : m_Feedbacks)
        if (step && step->m_Active) total = std::max(total, std::max(0.0f, step->m_Delay) + step->Duration());
    return total;
}

void FeedbackSequence::Play() { Play(GetTransform().Position()); }

void FeedbackSequence::Play(const glm::vec3& position, float intensity) {
    if (!IsActiveAndEnabled()) return;
    // A play may come before OnStart, and the steps must capture their rest state before anything
    // animates it.
    if (!m_initialised) Initialise();
    CancelTimeline();
    const float total = TotalDuration();
    // Set before the loop, because a step may disable the sequence and OnDisabled then clears the
    // flag.
    m_playing = true;
    for (auto& step : m_Feedbacks) {
        if (!step || !step->m_Active) continue;
        const float delay = std::max(0.0f, step->m_Delay);
        // Backwards in a 1 s sequence, a step with delay 0.2 and duration 0.3 starts at 0.5 and
        // ends 0.2 s before the end.
        const float start = m_Direction == FeedbackDirection::Forwards ? delay : total - delay - step->Duration();
        if (start <= 0.0f)
            step->Play(position, intensity);
        else
            m_timeline.push_back(StartRoutine(StartAfter(*step, start, position, intensity)));
        if (!IsActiveAndEnabled()) return;  // a step switched the sequence's own object off
    }
    if (total > 0.0f)
        m_timeline.push_back(StartRoutine(EndAfter(total)));
    else
        m_playing = false;
}

// The position is a copy because the routine outlives the call; the step is a reference and must
// live until the wait ends or is cancelled.
Routine FeedbackSequence::StartAfter(Feedback& step, float seconds, glm::vec3 position, float intensity) {
    if (step.m_TimeScale == FeedbackTimeScale::Unscaled)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    step.Play(position, intensity);
}

Routine FeedbackSequence::EndAfter(float seconds) {
    co_await WaitSeconds{seconds};
    m_playing = false;
}

void FeedbackSequence::CancelTimeline() {
    for (RoutineId id : m_timeline) StopRoutine(id);
    m_timeline.clear();
}

void FeedbackSequence::Stop() {
    CancelTimeline();
    m_playing = false;
    const glm::vec3 position = GetTransform().Position();
    for (auto& step : m_Feedbacks)
        if (step && step->m_Active) step->Stop(position, 1.0f);
}

void FeedbackSequence::Reset() {
    // Stopping first keeps a running animation from overwriting the restored values.
    Stop();
    for (auto& step : m_Feedbacks)
        if (step && step->m_Active) step->Reset();
}

void FeedbackSequence::OnEnabled() {
    if (m_AutoPlayOnEnable) Play();
}

void FeedbackSequence::OnStart() {
    if (m_InitialiseOnStart && !m_initialised) Initialise();
}

void FeedbackSequence::OnDisabled() {
    CancelTimeline();
    m_playing = false;
    // Unlike Stop, this includes inactive steps, so one whose m_Active was cleared mid-run ends
    // too.
    for (auto& step : m_Feedbacks)
        if (step) step->OnHostDisabled();
}

}  // namespace Engine
