#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/feedback/Feedback.h"
#include "engine/object/Component.h"

namespace Engine {

enum class FeedbackDirection { Forwards, Backwards };
BOOST_DESCRIBE_ENUM(FeedbackDirection, Forwards, Backwards)

// A designer-built list of feedback steps on a scene object. Code initialises, plays, stops or
// resets it and reads its total duration, never its contents. Playing starts each active step
// m_Delay seconds later (played backwards, the timeline is mirrored: a step starts at
// TotalDuration - delay - duration). A sequence on an inactive object plays nothing.
class FeedbackSequence : public Component {
public:
    std::vector<std::unique_ptr<Feedback>> m_Feedbacks;
    bool m_InitialiseOnStart = true;
    bool m_AutoPlayOnEnable = false;
    FeedbackDirection m_Direction = FeedbackDirection::Forwards;

    ~FeedbackSequence() override;

    // Lets every step capture what it will animate (a step's reset returns there).
    void Initialise();
    void Initialise(SceneObject& owner);
    bool IsInitialised() const { return m_initialised; }

    // Plays from the start, at the sequence's position with intensity 1, or at `position` with
    // `intensity`. A play while playing restarts the timeline; steps already running decide
    // themselves what a second play does.
    void Play();
    void Play(const glm::vec3& position, float intensity = 1.0f);
    // Cancels the steps not yet started and stops the running ones.
    void Stop();
    // Stops, then puts every step back as it was initialised.
    void Reset();
    // From a play until TotalDuration of game time has passed (or a stop or reset).
    bool IsPlaying() const { return m_playing; }
    // The latest end among the active steps: max of delay + duration.
    float TotalDuration() const;

    template <class T, class... Args>
    T& AddFeedback(Args&&... args) {
        auto step = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *step;
        m_Feedbacks.push_back(std::move(step));
        return ref;
    }

    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    BOOST_DESCRIBE_CLASS(FeedbackSequence, (), (m_Feedbacks, m_InitialiseOnStart, m_AutoPlayOnEnable, m_Direction), (),
                         ())

private:
    Routine StartAfter(Feedback& step, float seconds, glm::vec3 position, float intensity);
    Routine EndAfter(float seconds);
    void CancelTimeline();

    std::vector<RoutineId> m_timeline;  // the pending starts and the end of this play
    bool m_initialised = false;
    bool m_playing = false;
};

}  // namespace Engine
