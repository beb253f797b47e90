/*
 * Keeps a playback clock for the source's clip and for each one-shot, and drives the matching
 * device voices. Starting a playback opens a voice and puts the source back in the frame pass;
 * each frame then moves the clocks, sends the current gain and pitch to the device, and stops
 * voices whose clocks ran out. The clocks, not the device, decide when a sound ends.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
AudioBackend& Device(const AudioSource& source) { return source.GetWorld().GetAudio(); }
}  // namespace

float AudioSource::Gain(float volumeScale) const {
    if (m_Mute) return 0.0f;
    return m_Volume * volumeScale * (m_Output ? m_Output->Gain() : 1.0f);
}

AudioSource::Playback AudioSource::StartPlayback(AudioClip& clip, double startTime, float volumeScale, bool loop) {
    // OnFrame idles a silent source; without this the new playback's clock would not move.
    SetIdle(ComponentKind::kFrame, false);
    Playback playback{Handle<AudioClip>(clip), startTime, volumeScale, loop, 0};
    playback.voice =
        Device(*this).Start(clip, static_cast<float>(startTime), Gain(volumeScale), m_Pitch, loop);
    return playback;
}

void AudioSource::StopPlayback(const Playback& playback) const { Device(*this).Stop(playback.voice); }

void AudioSource::Play() {
    AudioClip* clip = m_Clip.Get();
    // Returning here leaves a playback that is already running untouched.
    if (!clip) {
        Log::Get().Warning("audio source on '" + ObjectName() + "' has no clip to play");
        return;
    }
    if (m_clipPlayback) StopPlayback(*m_clipPlayback);
    const double start = std::clamp(m_startTime, 0.0, static_cast<double>(clip->m_Length));
    // Used up by this start, so a later Play begins at 0 unless SetTime is called again.
    m_startTime = 0.0;
    m_clipPlayback = StartPlayback(*clip, start, 1.0f, m_Loop);
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
    m_oneShots.emplace_back(StartPlayback(clip, 0.0, volumeScale, false));
}

void AudioSource::PlayClip(AudioClip& clip, float volume, float pitch, Handle<AudioMixer> output) {
    m_Clip = clip;
    m_Output = output;
    m_Volume = volume;
    m_Pitch = pitch;
    m_Loop = false;
    SetTime(0.0f);
    if (m_clipPlayback) StopPlayback(*m_clipPlayback);
    // Emptied here so that Play finds nothing left to stop.
    m_clipPlayback.reset();
    m_startTime = pitch < 0.0f ? clip.m_Length : 0.0f;
    Play();
}

void AudioSource::Stop() {
    if (m_clipPlayback) StopPlayback(*m_clipPlayback);
    for (const auto& oneShot : m_oneShots) StopPlayback(*oneShot);
    m_clipPlayback.reset();
    m_oneShots.clear();
}

bool AudioSource::IsPlaying() const { return m_clipPlayback || !m_oneShots.empty(); }

float AudioSource::Time() const { return static_cast<float>(m_clipPlayback ? m_clipPlayback->time : m_startTime); }

void AudioSource::SetTime(float seconds) {
    if (m_clipPlayback)
        m_clipPlayback->time = seconds;
    else
        m_startTime = seconds;
}

bool AudioSource::Advance(Playback& playback, float seconds) const {
    const AudioClip* clip = playback.clip.Get();
    if (!clip) return false;
    const double length = clip->m_Length;
    playback.time += static_cast<double>(seconds) * m_Pitch;
    // A negative pitch runs the clock down, so the test flips and the playback ends at 0.
    const bool pastEnd = m_Pitch >= 0.0f ? playback.time >= length : playback.time <= 0.0;
    if (!pastEnd) return true;
    // A clip without length cannot loop, which also keeps the wrap below from dividing by zero.
    if (!playback.loop || length <= 0.0) return false;
    // Wraps both ways: with length 2, a time of 2.2 becomes 0.2 and -0.3 becomes 1.7.
    playback.time -= std::floor(playback.time / length) * length;
    return true;
}

// Needs a playback that is set; it takes the optional itself so that it can empty an ended one.
void AudioSource::Tick(std::optional<Playback>& playback, float seconds) {
    if (Advance(*playback, seconds)) {
        Device(*this).Update(playback->voice, Gain(playback->volumeScale), m_Pitch);
        return;
    }
    StopPlayback(*playback);
    playback.reset();
}

void AudioSource::OnFrame() {
    const float seconds = GetWorld().GetTime().UnscaledDelta();
    if (m_clipPlayback) Tick(m_clipPlayback, seconds);
    for (auto& oneShot : m_oneShots) Tick(oneShot, seconds);
    std::erase_if(m_oneShots, [](const auto& oneShot) { return !oneShot; });
    // Silent, as most sources are most frames: out of the frame pass until it plays again.
    if (!IsPlaying()) SetIdle(ComponentKind::kFrame, true);
}

void AudioSource::OnEnabled() {
    // The clip check spares sources without one the warning from Play.
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::AudioSource)
