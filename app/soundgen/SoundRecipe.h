#pragma once

#include <string>
#include <vector>

#include "app/soundgen/Tone.h"

namespace MudRunner::SoundGen {

// A sound as the game ships it: its voices, its length, and whether it is a loop (a loop's
// voices that run past the end wrap round to its start, so it repeats without a seam).
struct SoundRecipe {
    std::string name;       // file "sounds/<name>.wav", clip asset "Sound_<name>"
    std::string usedFor;    // where the game plays it, for the sound list
    float length = 0.5f;    ///< seconds
    bool loop = false;
    float peak = 0.8f;      ///< the loudest sample after normalising (0..1)
    unsigned seed = 1;      ///< the noise generator's start, so a sound renders the same every time
    std::vector<Tone> tones;
};

}  // namespace MudRunner::SoundGen
