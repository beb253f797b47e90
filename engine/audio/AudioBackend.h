#pragma once

#include <cstdint>

namespace Engine {

class AudioClip;

// The sound device. Audio sources keep the playback clocks themselves (so a headless run knows
// when a clip ends); a backend only makes the sound: it starts a voice, follows its gain and
// pitch every frame, and stops it when the source says so.
class AudioBackend {
public:
    using Voice = std::uint64_t;

    virtual ~AudioBackend() = default;
    // Starts `clip` at `startTime` seconds; looping voices repeat until stopped.
    virtual Voice Start(const AudioClip& clip, float startTime, float gain, float pitch, bool loop) = 0;
    virtual void Update(Voice voice, float gain, float pitch) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace Engine
