#pragma once

#include "engine/audio/AudioBackend.h"

namespace Engine {

// Headless runs: voices are numbered and silent.
class NullAudioBackend final : public AudioBackend {
public:
    Voice Start(const AudioClip&, float, float, float, bool) override { return ++m_lastVoice; }
    void Update(Voice, float, float) override {}
    void Stop(Voice) override {}

private:
    Voice m_lastVoice = 0;
};

}  // namespace Engine
