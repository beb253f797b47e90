#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/handle/Handle.h"
#include "engine/routine/Routine.h"

namespace Engine {

class FeedbackSequence;
class SceneObject;

// Which clock a feedback's delay and motion follow.
enum class FeedbackTimeScale { Scaled, Unscaled };
BOOST_DESCRIBE_ENUM(FeedbackTimeScale, Scaled, Unscaled)

// One step of a feedback sequence. The sequence owns its steps, starts each m_Delay seconds after
// it is played, and runs the steps' routines on its own object. A step type overrides the hooks
// it needs and reports its Duration; everything it reaches through fields is held by handle,
// because a target may be destroyed while the step runs.
class Feedback {
public:
    bool m_Active = true;  // an inactive step is skipped and takes no time
    std::string m_Label;
    float m_Delay = 0.0f;  // seconds from the sequence's play to this step's play
    float m_TimeMultiplier = 1.0f;  // stretches the step's own durations (not its delay)
    FeedbackTimeScale m_TimeScale = FeedbackTimeScale::Scaled;
    bool m_ConstantIntensity = false;  // ignore the intensity the sequence is played with

    Feedback() = default;
    virtual ~Feedback();
    Feedback(const Feedback&) = delete;
    Feedback& operator=(const Feedback&) = delete;

    // Called by the sequence.
    void Initialise(FeedbackSequence& host, SceneObject& owner);
    void Play(const glm::vec3& position, float intensity);
    // Stops the step's routines, then its own stop hook.
    void Stop(const glm::vec3& position, float intensity);
    void Reset();
    void OnHostDisabled();
    // The sequence is being destroyed: its routines go with it.
    void Detach();

    // Seconds the step lasts once started, after the time multiplier.
    virtual float Duration() const { return 0.0f; }

    // Services for step types.
    float ApplyTimeMultiplier(float seconds) const { return seconds * m_TimeMultiplier; }
    // False while the sequence plays backwards.
    bool NormalPlayDirection() const;
    // The normalised time a step ends on: 1 played normally, 0 backwards.
    float FinalNormalizedTime() const { return NormalPlayDirection() ? 1.0f : 0.0f; }
    // This frame's delta on the step's clock.
    float FeedbackDeltaTime() const;
    // The sequence's object, or null once it is gone.
    FeedbackSequence* Host() const;
    bool HostActiveAndEnabled() const;
    bool HostAutoPlaysOnEnable() const;

    // Runs a routine on the sequence's object for this step; Stop ends it.
    using StepRoutine = std::uint64_t;
    StepRoutine StartRoutine(Routine routine);
    void StopRoutine(StepRoutine id);
    void StopAllRoutines();
    bool IsRunning(StepRoutine id) const { return m_routines.contains(id); }
    bool HasRunningRoutines() const { return !m_routines.empty(); }

    BOOST_DESCRIBE_CLASS(Feedback, (), (m_Active, m_Label, m_Delay, m_TimeMultiplier, m_TimeScale, m_ConstantIntensity),
                         (), ())

protected:
    virtual void OnInitialise(SceneObject& /*owner*/) {}
    virtual void OnPlay(const glm::vec3& /*position*/, float /*intensity*/) {}
    virtual void OnStop(const glm::vec3& /*position*/, float /*intensity*/) {}
    virtual void OnReset() {}
    // The sequence's object was deactivated or the sequence disabled; the step's routines are over.
    virtual void OnDisable() {}

private:
    Routine Track(Routine routine, StepRoutine id);

    Handle<FeedbackSequence> m_host;
    std::map<StepRoutine, RoutineId> m_routines;  // running ones
    StepRoutine m_nextRoutine = 1;
};

}  // namespace Engine
