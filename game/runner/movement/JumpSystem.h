#pragma once

#include <boost/describe/class.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/spline/SplineFollower.h"

namespace Tarnel::RunnerGenerator {

class Runner;

// The runner's jump. Until the jump modifier exists the jump is its feedback alone (the runner's
// template moves the character up and down in it).
class JumpSystem : public Engine::Component {
public:
    float m_JumpHeight = 1.0f;
    float m_JumpDuration = 0.5f;
    Engine::Handle<Engine::FeedbackSequence> m_JumpFeedback;
    Engine::Handle<Engine::SplineFollower> m_SplineController;
    Engine::Handle<Runner> m_Runner;

    void OnStart() override { Setup(); }
    virtual void Setup();
    virtual void Jump();

    BOOST_DESCRIBE_CLASS(JumpSystem, (Engine::Component),
                         (m_JumpHeight, m_JumpDuration, m_JumpFeedback, m_SplineController, m_Runner), (), ())
};

}  // namespace Tarnel::RunnerGenerator
