#pragma once

#include <boost/describe.hpp>

#include "engine/feedback/Feedback.h"
#include "engine/handle/Handle.h"
#include "engine/math/Ease.h"

namespace Engine {

class Transform;

// A step that drives its target's transform for m_Duration seconds: each frame it passes the
// eased progress (0 to 1, or 1 to 0 played backwards) to Apply, and it ends on the exact end
// value. A second play restarts it. It ends quietly if the target is destroyed.
class TimedFeedback : public Feedback {
public:
    Handle<SceneObject> m_Target;
    float m_Duration = 0.2f;
    Ease m_Ease = Ease::SmoothStep;

    float Duration() const override { return ApplyTimeMultiplier(m_Duration); }

    BOOST_DESCRIBE_CLASS(TimedFeedback, (Feedback), (m_Target, m_Duration, m_Ease), (), ())

protected:
    // Called when a play starts, before the first Apply.
    virtual void Begin(Transform& /*target*/) {}
    virtual void Apply(Transform& target, float progress) = 0;

    void OnPlay(const glm::vec3& position, float intensity) override;

private:
    Routine Animate();

    StepRoutine m_running = 0;
};

}  // namespace Engine
