#include "engine/feedback/Feedback.h"

#include "engine/feedback/FeedbackSequence.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"

namespace Engine {

Feedback::~Feedback() {
    // Only a step taken out of a living sequence still has routines that could outlive it.
    StopAllRoutines();
}

void Feedback::Initialise(FeedbackSequence& host, SceneObject& owner) {
    m_host = host;
    OnInitialise(owner);
}

void Feedback::Play(const glm::vec3& position, float intensity) {
    OnPlay(position, m_ConstantIntensity ? 1.0f : intensity);
}

void Feedback::Stop(const glm::vec3& position, float intensity) {
    StopAllRoutines();
    OnStop(position, m_ConstantIntensity ? 1.0f : intensity);
}

void Feedback::Reset() { OnReset(); }

void Feedback::OnHostDisabled() {
    // Deactivating the object has stopped them already; disabling only the sequence has not.
    StopAllRoutines();
    OnDisable();
}

void Feedback::Detach() {
    m_routines.clear();
    m_host.Reset();
}

FeedbackSequence* Feedback::Host() const { return m_host.Get(); }

bool Feedback::NormalPlayDirection() const {
    const FeedbackSequence* host = Host();
    return !host || host->m_Direction == FeedbackDirection::Forwards;
}

float Feedback::FeedbackDeltaTime() const {
    // Steps advance only in routines their sequence runs, so a step without one has no clock.
    const FeedbackSequence* host = Host();
    if (!host) return 0.0f;
    const Time& time = host->GetWorld().GetTime();
    return m_TimeScale == FeedbackTimeScale::Unscaled ? time.UnscaledDelta() : time.Delta();
}

bool Feedback::HostActiveAndEnabled() const {
    const FeedbackSequence* host = Host();
    return host && host->IsActiveAndEnabled();
}

bool Feedback::HostAutoPlaysOnEnable() const {
    const FeedbackSequence* host = Host();
    return host && host->m_AutoPlayOnEnable;
}

Routine Feedback::Track(Routine routine, StepRoutine id) {
    co_await routine;
    m_routines.erase(id);
}

Feedback::StepRoutine Feedback::StartRoutine(Routine routine) {
    FeedbackSequence* host = Host();
    if (!host || !host->IsActiveAndEnabled()) return 0;
    const StepRoutine id = m_nextRoutine++;
    m_routines[id] = 0;
    const RoutineId started = host->StartRoutine(Track(std::move(routine), id));
    // A routine that ended without waiting has already left the map.
    if (auto it = m_routines.find(id); it != m_routines.end()) it->second = started;
    return id;
}

void Feedback::StopRoutine(StepRoutine id) {
    const auto it = m_routines.find(id);
    if (it == m_routines.end()) return;
    const RoutineId routine = it->second;
    m_routines.erase(it);
    if (FeedbackSequence* host = Host()) host->StopRoutine(routine);
}

void Feedback::StopAllRoutines() {
    while (!m_routines.empty()) StopRoutine(m_routines.begin()->first);
}

}  // namespace Engine
