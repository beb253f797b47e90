#pragma once

#include "engine/data/DataAsset.h"
#include "engine/routine/Routine.h"

namespace Tarnel::Core::LevelLoop {

// The work of one level-loop state, as a data asset. Concrete actions may carry designer fields.
class StateAction : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;

    // Performs the state's work across frames; the state ends when the routine ends.
    virtual Engine::Routine Action() = 0;
    // Puts the action, and any state links it owns, back to the start-of-game configuration.
    virtual void Reset() = 0;
};

}  // namespace Tarnel::Core::LevelLoop
