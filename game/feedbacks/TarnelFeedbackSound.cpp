/*
 * Turns a play into one sound. OnInitialise builds the sources that the Cached and Pool methods
 * reuse, OnPlay picks a clip, and PlayClip draws volume and pitch and sends the clip to a source
 * or raises it as a world event. TempAudioSource remembers the last source used, which is how
 * OnStop finds what to silence.
 */
#include "game/feedbacks/TarnelFeedbackSound.h"

#include <algorithm>
#include <string>

#include "engine/audio/SoundEvent.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "game/feedbacks/PlayerSwitches.h"

ENGINE_REGISTER_TYPE(Tarnel::Feedbacks::TarnelFeedbackSound)

namespace Tarnel::Feedbacks {

// The draw happens only at play time, so random clips of 1, 3 and 2 seconds report 3, enough for
// whichever is picked.
float TarnelFeedbackSound::Duration() const {
    if (const Engine::AudioClip* clip = Sfx.Get()) return clip->m_Length;
    float longest = 0.0f;
    for (const auto& clip : RandomSfx)
        if (clip) longest = std::max(longest, clip->m_Length);
    return longest;
}

Engine::Random& TarnelFeedbackSound::Dice() {
    // Created at the first draw, when the host can supply a seed from its world; without a host
    // the seed is 0.
    if (!m_dice) m_dice.emplace(Host() ? Host()->GetWorld().NextSeed() : 0);
    return *m_dice;
}

Engine::AudioSource& TarnelFeedbackSound::MakeSource(Engine::SceneObject& owner, const std::string& name) {
    Engine::SceneObject& object = owner.GetWorld().CreateObject(name, &owner.GetTransform());
    object.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    auto& source = object.AddComponent<Engine::AudioSource>();
    // Playback is left to PlayClip, which sets the clip, volume and pitch.
    source.m_PlayOnAwake = false;
    return source;
}

void TarnelFeedbackSound::OnInitialise(Engine::SceneObject& owner) {
    // The checks on existing sources keep a second initialise from adding more child objects.
    if (PlayMethod == PlayMethods::Cached && !CachedAudioSource)
        CachedAudioSource = MakeSource(owner, "CachedFeedbackAudioSource");
    if (PlayMethod == PlayMethods::Pool && Pool.empty())
        for (std::int32_t i = 0; i < PoolSize; ++i) Pool.emplace_back(MakeSource(owner, "PooledAudioSource" + std::to_string(i)));
}

// Sfx wins over the random list. The result is null for an empty list and also when the drawn
// entry is unset, so the caller must check it.
Engine::AudioClip* TarnelFeedbackSound::PickClip() {
    if (Engine::AudioClip* clip = Sfx.Get()) return clip;
    if (RandomSfx.empty()) return nullptr;
    const int last = static_cast<int>(RandomSfx.size()) - 1;
    RandomClip = RandomSfx[static_cast<std::size_t>(Dice().Range(0, last))];
    return RandomClip.Get();
}

void TarnelFeedbackSound::OnPlay(const glm::vec3& position, float intensity) {
    if (!PlayerSwitches::SoundOn() || !m_Active) return;
    Engine::AudioClip* clip = PickClip();
    if (!clip) return;
    SfxDuration = clip->m_Length;
    PlayClip(*clip, position, intensity);
}

void TarnelFeedbackSound::PlayClip(Engine::AudioClip& clip, const glm::vec3& position, float intensity) {
    Engine::FeedbackSequence* host = Host();
    if (!host) return;
    // The base hands a constant-intensity step 1 already.
    const float volume = Dice().Range(MinVolume, MaxVolume) * intensity;
    // Volume is drawn before pitch from the same generator; swapping them changes what a given
    // seed produces.
    float pitch = Dice().Range(MinPitch, MaxPitch);
    // A negative pitch plays the clip backwards, matching a reversed sequence.
    if (!NormalPlayDirection()) pitch = -pitch;
    Engine::AudioSource* source = nullptr;
    switch (PlayMethod) {
        case PlayMethods::Event:
            // The event carries everything needed to play the sound, so no source is chosen and
            // TempAudioSource keeps its earlier value.
            host->GetWorld().GetSoundEvents().Raise(
                Engine::SoundEvent{Engine::Handle<Engine::AudioClip>(clip), SfxAudioMixerGroup, volume, pitch, position});
            return;
        case PlayMethods::OnDemand: {
            Engine::SceneObject& temp = host->GetWorld().CreateObject("TempAudio");
            temp.GetTransform().SetPosition(position);
            source = &temp.AddComponent<Engine::AudioSource>();
            source->m_PlayOnAwake = false;
            // Scheduled right away with the clip's length, because nothing else here removes the
            // temporary object.
            host->GetWorld().Destroy(temp, clip.m_Length);
            break;
        }
        case PlayMethods::Cached: source = CachedAudioSource.Get(); break;
        case PlayMethods::Pool:
            for (const auto& pooled : Pool)
                if (pooled && !pooled->IsPlaying()) {
                    source = pooled.Get();
                    // Leaves only the loop; the break after it leaves the switch.
                    break;
                }
            break;
    }
    if (!source) return;  // every pooled source busy: the sound is dropped, not queued
    TempAudioSource = *source;
    source->PlayClip(clip, volume, pitch, SfxAudioMixerGroup);
}

void TarnelFeedbackSound::OnStop(const glm::vec3&, float) {
    if (!PlayerSwitches::SoundOn() || !m_Active) return;
    if (Engine::AudioSource* source = TempAudioSource.Get()) source->Stop();
}

}  // namespace Tarnel::Feedbacks
