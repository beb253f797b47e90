#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/handle/Handle.h"
#include "engine/notify/Notification.h"

namespace Engine {

// A request to play a clip once, sent to whoever plays the run's sound events (a
// SoundEventPlayer) rather than to a source of the sender's own.
struct SoundEvent {
    Handle<AudioClip> clip;
    Handle<AudioMixer> output;  // none: straight to the device
    float volume = 1.0f;
    float pitch = 1.0f;  // negative: backwards from the clip's end
    glm::vec3 position{0.0f};
};

// The run's channel of sound events; the runtime owns one, components reach it through their world.
using SoundEventChannel = Notification<const SoundEvent&>;

}  // namespace Engine
