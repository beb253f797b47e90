/*
 * Holds the settings, runtime state and hooks of a sound feedback. The designer's fields choose
 * the clip, the ranges and the play method; the fields marked as state are filled while it runs.
 * OnInitialise has to come before OnPlay for the Cached and Pool methods, since they play only
 * through sources made there, while Event and OnDemand need no preparation.
 */
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/feedback/Feedback.h"
#include "engine/handle/Handle.h"
#include "engine/platform/Random.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Feedbacks {

// Plays a sound effect, when the player's sound switch is on: Sfx, or a random clip of RandomSfx,
// at a random volume and pitch, through the method the designer chose.
class TarnelFeedbackSound : public Engine::Feedback {
public:
    enum class PlayMethods { Event = 0, Cached = 1, OnDemand = 2, Pool = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(PlayMethods, Event, Cached, OnDemand, Pool)

    Engine::Handle<Engine::AudioClip> Sfx;
    // Entries may be unset: Duration skips them, and drawing one plays nothing.
    std::vector<Engine::Handle<Engine::AudioClip>> RandomSfx;
    ENGINE_NOTE(TarnelFeedbackSound, RandomSfx, "clips drawn at random when Sfx is not set", "")
    PlayMethods PlayMethod = PlayMethods::Event;
    ENGINE_NOTE(TarnelFeedbackSound, PlayMethod,
                "Event: the run's sound-event player; Cached: one source of its own; OnDemand: a new source each "
                "play; Pool: the first free of PoolSize sources, none free plays nothing",
                "")
    std::int32_t PoolSize = 10;
    // Each play draws between the two volumes and multiplies by the intensity, so a draw of 0.8 at
    // intensity 0.5 plays at 0.4. Equal ends give a fixed volume.
    float MinVolume = 1.0f;
    float MaxVolume = 1.0f;
    // Kept positive by convention of the defaults; a reversed play negates the drawn value.
    float MinPitch = 1.0f;
    float MaxPitch = 1.0f;
    Engine::Handle<Engine::AudioMixer> SfxAudioMixerGroup;
    // Stays unchanged when Sfx is set, because no draw takes place then.
    Engine::Handle<Engine::AudioClip> RandomClip;
    ENGINE_STATE(TarnelFeedbackSound, RandomClip, "the clip drawn for the last play")
    Engine::Handle<Engine::AudioSource> CachedAudioSource;
    ENGINE_STATE(TarnelFeedbackSound, CachedAudioSource, "the Cached method's source")
    std::vector<Engine::Handle<Engine::AudioSource>> Pool;
    ENGINE_STATE(TarnelFeedbackSound, Pool, "the Pool method's sources")
    float SfxDuration = 0.0f;
    ENGINE_STATE(TarnelFeedbackSound, SfxDuration, "the length of the clip played last (s)")
    Engine::Handle<Engine::AudioSource> TempAudioSource;
    ENGINE_STATE(TarnelFeedbackSound, TempAudioSource, "the source used last, which a stop stops")

    // The length of Sfx, else of the longest of RandomSfx, else 0.
    float Duration() const override;

    // Lists the public fields for reflection; a new field that tools should see has to be added
    // here too.
    BOOST_DESCRIBE_CLASS(TarnelFeedbackSound, (Engine::Feedback),
                         (Sfx, RandomSfx, PlayMethod, PoolSize, MinVolume, MaxVolume, MinPitch, MaxPitch,
                          SfxAudioMixerGroup, RandomClip, CachedAudioSource, Pool, SfxDuration, TempAudioSource),
                         (), ())

protected:
    void OnInitialise(Engine::SceneObject& owner) override;
    void OnPlay(const glm::vec3& position, float intensity) override;
    void OnStop(const glm::vec3& position, float intensity) override;

private:
    // May return null, which makes the play a no-op.
    Engine::AudioClip* PickClip();
    void PlayClip(Engine::AudioClip& clip, const glm::vec3& position, float intensity);
    // The new object is a child of the owner and belongs to its world; the reference is kept only
    // through a handle.
    Engine::AudioSource& MakeSource(Engine::SceneObject& owner, const std::string& name);
    Engine::Random& Dice();

    // Empty until Dice is first called.
    std::optional<Engine::Random> m_dice;
};

}  // namespace Tarnel::Feedbacks
