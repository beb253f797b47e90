#pragma once

#include <boost/describe.hpp>

#include "engine/feedback/TimedFeedback.h"

namespace Engine {

enum class ScaleMode { ToScale, Punch };
BOOST_DESCRIBE_ENUM(ScaleMode, ToScale, Punch)

// Animates the target's local scale: to m_Destination from the scale it has when played, or a
// punch that swells by m_Punch (times the play intensity) around the scale the target had when
// the sequence was initialised, and settles back. Reset restores that initial scale.
class ScaleFeedback : public TimedFeedback {
public:
    ScaleMode m_Mode = ScaleMode::Punch;
    glm::vec3 m_Destination{1.0f, 1.0f, 1.0f};
    glm::vec3 m_Punch{0.2f, 0.2f, 0.2f};

    BOOST_DESCRIBE_CLASS(ScaleFeedback, (TimedFeedback), (m_Mode, m_Destination, m_Punch), (), ())

protected:
    void OnInitialise(SceneObject& owner) override;
    void OnPlay(const glm::vec3& position, float intensity) override;
    void OnReset() override;
    void Begin(Transform& target) override;
    void Apply(Transform& target, float progress) override;

private:
    bool m_hasInitial = false;
    glm::vec3 m_initial{1.0f};
    glm::vec3 m_start{1.0f};
    float m_intensity = 1.0f;
};

}  // namespace Engine
