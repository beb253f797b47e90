/*
 * Builds a pool of audio sources once, then lends them out as sound events arrive. Creation fills
 * m_Sources, enabling subscribes to the world's channel, and PlayEvent looks through the pool for
 * an idle source.
 */
#include "engine/audio/SoundEventPlayer.h"

#include <string>

#include "engine/audio/SoundEvent.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::SoundEventPlayer)

namespace Engine {

void SoundEventPlayer::OnCreated() {
    // A pool size of zero or less makes no sources, so events are then dropped.
    for (std::int32_t i = 0; i < m_PoolSize; ++i) {
        SceneObject& object = GetWorld().CreateObject("SoundEventSource" + std::to_string(i), &GetTransform());
        AudioSource& source = object.AddComponent<AudioSource>();
        source.m_PlayOnAwake = false;
        m_Sources.emplace_back(source);
    }
}

void SoundEventPlayer::OnEnabled() {
    m_subscriptions.Listen(GetWorld().GetSoundEvents(), [this](const SoundEvent& event) { PlayEvent(event); });
}

void SoundEventPlayer::PlayEvent(const SoundEvent& event) {
    AudioClip* clip = event.clip.Get();
    if (!clip) return;
    for (const Handle<AudioSource>& handle : m_Sources) {
        AudioSource* source = handle.Get();
        // A source that no longer exists is passed over and not replaced, which leaves the pool
        // smaller.
        if (!source || source->IsPlaying()) continue;
        source->GetTransform().SetPosition(event.position);
        source->PlayClip(*clip, event.volume, event.pitch, event.output);
        return;
    }
}

}  // namespace Engine
