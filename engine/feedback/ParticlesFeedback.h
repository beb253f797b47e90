#pragma once

#include <boost/describe.hpp>

#include "engine/feedback/Feedback.h"
#include "engine/handle/Handle.h"
#include "engine/particles/ParticleEmitter.h"

namespace Engine {

enum class ParticlesAction { Play, Stop, StopAndClear };
BOOST_DESCRIBE_ENUM(ParticlesAction, Play, Stop, StopAndClear)

// Starts or stops a particle emitter. An emitter this step started stops when the sequence
// stops, and is cleared when it resets. Effects take no time in the sequence.
class ParticlesFeedback : public Feedback {
public:
    Handle<ParticleEmitter> m_Emitter;
    ParticlesAction m_Action = ParticlesAction::Play;

    BOOST_DESCRIBE_CLASS(ParticlesFeedback, (Feedback), (m_Emitter, m_Action), (), ())

protected:
    void OnPlay(const glm::vec3& position, float intensity) override;
    void OnStop(const glm::vec3& position, float intensity) override;
    void OnReset() override;
};

}  // namespace Engine
