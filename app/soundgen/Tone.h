#pragma once

namespace MudRunner::SoundGen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One voice of a sound: an oscillator (or white noise) whose pitch glides exponentially from
// `from` to `to` Hz over its length, shaped by an envelope and filtered. Noise ignores the pitch.
struct Tone {
    Wave wave = Wave::Sine;
    float from = 440.0f;     ///< pitch at the start (Hz)
    float to = 440.0f;       ///< pitch at the end (Hz)
    float start = 0.0f;      ///< when it begins in the sound (s)
    float length = 0.1f;     ///< how long it sounds (s)
    float attack = 0.002f;   ///< rise from silence to full level (s)
    float decay = 2.0f;      ///< fall after the attack: level (1 - u)^decay over the rest; 0 holds the level
    float gain = 1.0f;       ///< level before the sound is normalised (0..1)
    float lowPass = 0.0f;    ///< one-pole low-pass corner (Hz); 0: none
    float highPass = 0.0f;   ///< one-pole high-pass corner (Hz); 0: none
};

}  // namespace MudRunner::SoundGen
