#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// No sound device could be opened; the game plays on silent.
class AudioDeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays voices on the sound device through SDL_mixer: each voice takes a free mixer channel at
// the level the source sends (the mixer's decibel stages are already in it). Clips are read
// from the sound folder once, on their first play; one that cannot be read is reported once
// and stays silent. The device plays every clip at its own rate: pitch is not applied.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Throws AudioDeviceError when there is no sound device.
    explicit MixerAudioBackend(std::filesystem::path soundFolder);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    Voice Start(const AudioClip& clip, float startTime, float gain, float pitch, bool loop) override;
    void Update(Voice voice, float gain, float pitch) override;
    void Stop(Voice voice) override;

    // Whether the device is still sounding the voice, and at which level (0..1).
    bool IsSounding(Voice voice) const;
    float LevelOf(Voice voice) const;

private:
    struct Playing {
        Voice voice = 0;
        Mix_Chunk* tail = nullptr;  // the clip from its start time on, when it did not start at 0
    };
    Mix_Chunk* Load(const AudioClip& clip);
    Mix_Chunk* TailFrom(Mix_Chunk& chunk, float seconds) const;
    // The channel that plays `voice` now, or -1 once it finished and its channel moved on.
    int ChannelOf(Voice voice) const;
    void Release(int channel);

    std::filesystem::path m_soundFolder;
    std::map<std::string, Mix_Chunk*> m_clips;  // null: could not be read
    std::vector<Playing> m_channels;            // by mixer channel
    Voice m_lastVoice = 0;
    int m_bytesPerSecond = 0;
    int m_bytesPerFrame = 0;
};

}  // namespace Engine
