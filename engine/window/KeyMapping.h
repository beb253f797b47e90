#pragma once

#include <SDL_scancode.h>

#include "engine/input/Key.h"

namespace Engine {

// The engine's key for a physical key of the keyboard (by position, so debug keys sit in the
// same place on every layout); Unknown for keys the engine does not name.
Key KeyFromScancode(SDL_Scancode scancode);

}  // namespace Engine
