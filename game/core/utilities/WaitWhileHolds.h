#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace Tarnel::Core::Utilities {

// Waits while the condition holds, testing it at once and then once per frame: a condition that
// is already false costs no frame (the engine's WaitWhile always waits at least one).
Engine::Routine WaitWhileHolds(std::function<bool()> condition);

}  // namespace Tarnel::Core::Utilities
