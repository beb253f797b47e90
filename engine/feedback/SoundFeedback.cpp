/*
 * Plays a sound through an audio source and tells the sequence how long it lasts.
 */
#include "engine/feedback/SoundFeedback.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_TYPE(Engine::SoundFeedback)

namespace Engine {

float SoundFeedback::Duration() const {
    // Same order of choice as in OnPlay, m_Clip before the source's own clip, so the length
    // belongs to the sound played; with neither the step takes no time.
    if (const AudioClip* clip = m_Clip.Get()) return clip->m_Length;
    const AudioSource* source = m_Source.Get();
    const AudioClip* own = source ? source->m_Clip.Get() : nullptr;
    return own ? own->m_Length : 0.0f;
}

void SoundFeedback::OnPlay(const glm::vec3&, float intensity) {
    AudioSource* source = m_Source.Get();
    if (!source) return;
    if (AudioClip* clip = m_Clip.Get())
        source->PlayOneShot(*clip, m_Volume * intensity);
    else
        source->Play();
}

void SoundFeedback::OnStop(const glm::vec3&, float) {
    if (AudioSource* source = m_Source.Get()) source->Stop();
}

}  // namespace Engine
