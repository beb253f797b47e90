#pragma once

#include <vector>

#include "app/soundgen/SoundRecipe.h"

namespace MudRunner::SoundGen {

// Every sound the game ships, each written out as its voices. Tune a sound here and run
// mudrunner-soundgen to make its file again.
class SoundRecipes {
public:
    static std::vector<SoundRecipe> All();
    // The pitch of a note by its MIDI number (69 is A 440 Hz).
    static float Note(int midi);
};

}  // namespace MudRunner::SoundGen
