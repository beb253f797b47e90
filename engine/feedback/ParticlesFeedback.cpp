/*
 * Passes a play on to a particle emitter at once, with no routine. Stop and reset act only when
 * the action is Play, so a step that merely stops an emitter never touches it again.
 */
#include "engine/feedback/ParticlesFeedback.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_TYPE(Engine::ParticlesFeedback)

namespace Engine {

void ParticlesFeedback::OnPlay(const glm::vec3&, float) {
    ParticleEmitter* emitter = m_Emitter.Get();
    // The handle reads as null once the emitter is destroyed, and the play then does nothing.
    if (!emitter) return;
    switch (m_Action) {
        case ParticlesAction::Play: emitter->Play(); break;
        case ParticlesAction::Stop: emitter->Stop(); break;
        case ParticlesAction::StopAndClear:
            emitter->Stop();
            emitter->Clear();
            break;
    }
}

void ParticlesFeedback::OnStop(const glm::vec3&, float) {
    if (ParticleEmitter* emitter = m_Emitter.Get(); emitter && m_Action == ParticlesAction::Play) emitter->Stop();
}

void ParticlesFeedback::OnReset() {
    ParticleEmitter* emitter = m_Emitter.Get();
    if (!emitter || m_Action != ParticlesAction::Play) return;
    emitter->Stop();
    emitter->Clear();
}

}  // namespace Engine
