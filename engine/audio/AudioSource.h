#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"

namespace Engine {

// Plays clips on the run's audio backend. Playback follows real time (pausing the game's
// clock does not pause sound), at the source's pitch; a negative pitch plays backwards
// towards the clip's start. Disabling the source stops it; enabling it plays m_Clip when
// m_PlayOnAwake is set.
class AudioSource : public Component {
public:
    Handle<AudioClip> m_Clip;
    Handle<AudioMixer> m_Output;  // none: straight to the device
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    bool m_Mute = false;

    // Plays m_Clip from the position set by SetTime (0 by default), replacing what it played.
    void Play();
    // Plays `clip` once beside whatever the source plays, at m_Volume x volumeScale.
    void PlayOneShot(AudioClip& clip, float volumeScale = 1.0f);
    // Makes `clip` the source's clip and plays it once at `volume` and `pitch` through `output`;
    // a negative pitch starts at the clip's end and plays towards its start.
    void PlayClip(AudioClip& clip, float volume, float pitch, Handle<AudioMixer> output);
    // Stops m_Clip and every one-shot.
    void Stop();
    bool IsPlaying() const;

    // Position of m_Clip in seconds; set before Play, it is where the next Play starts.
    float Time() const;
    void SetTime(float seconds);

    // The linear level sent to the device for a voice at volumeScale.
    float Gain(float volumeScale = 1.0f) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(AudioSource, (), (m_Clip, m_Output, m_Volume, m_Pitch, m_Loop, m_PlayOnAwake, m_Mute),
                         (), ())

private:
    struct Playback {
        Handle<AudioClip> clip;
        double time = 0.0;
        float volumeScale = 1.0f;
        bool loop = false;
        AudioBackend::Voice voice = 0;
    };
    Playback StartPlayback(AudioClip& clip, double startTime, float volumeScale, bool loop);
    // Moves the clock by `seconds` of real time; false once the playback has ended.
    bool Advance(Playback& playback, float seconds) const;
    void StopPlayback(const Playback& playback) const;

    // Moves `playback` on; an ended one is stopped and reset.
    void Tick(std::optional<Playback>& playback, float seconds);

    std::optional<Playback> m_clipPlayback;
    std::vector<std::optional<Playback>> m_oneShots;
    double m_startTime = 0.0;
};

}  // namespace Engine
