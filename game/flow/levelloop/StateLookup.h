#pragma once

#include "game/flow/levelloop/State.h"

namespace Tarnel::LevelLoop {

// The state list's state of that name; when the list lacks it, logs which name is missing and
// returns null, so a content slip costs a link rather than the run.
Core::LevelLoop::State* FindState(const char* name);

}  // namespace Tarnel::LevelLoop
