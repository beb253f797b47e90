#pragma once

#include <boost/describe.hpp>

#include "engine/feedback/TimedFeedback.h"

namespace Engine {

// Moves the target's local position from m_From to m_To. With m_Relative both are offsets
// from where the target stood when the sequence was initialised. Reset puts it back there.
class PositionFeedback : public TimedFeedback {
public:
    glm::vec3 m_From{0.0f, 0.0f, 0.0f};
    glm::vec3 m_To{0.0f, 1.0f, 0.0f};
    bool m_Relative = true;

    BOOST_DESCRIBE_CLASS(PositionFeedback, (TimedFeedback), (m_From, m_To, m_Relative), (), ())

protected:
    void OnInitialise(SceneObject& owner) override;
    void OnReset() override;
    void Apply(Transform& target, float progress) override;

private:
    bool m_hasInitial = false;
    glm::vec3 m_initial{0.0f};
};

}  // namespace Engine
