#pragma once

#include <vector>

#include "app/soundgen/SoundRecipe.h"

namespace MudRunner::SoundGen {

// Renders a recipe to mono samples in -1..1: each tone is generated, enveloped and filtered on
// its own, the tones are summed and the sum is scaled so that its loudest sample is the
// recipe's peak. Only plain arithmetic and a seeded noise generator: the same recipe gives the
// same samples on every run.
class Synth {
public:
    static constexpr int kSampleRate = 22050;

    static std::vector<float> Render(const SoundRecipe& recipe);
};

}  // namespace MudRunner::SoundGen
