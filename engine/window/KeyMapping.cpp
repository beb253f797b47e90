/*
 * Translates SDL's physical key codes into engine keys, by offset for the contiguous runs and by a
 * switch for the rest. The offsets need the matching enumerators of Key to stay contiguous and in
 * the same order.
 */
#include "engine/window/KeyMapping.h"

namespace Engine {

Key KeyFromScancode(SDL_Scancode scancode) {
    // Letters, digits and function keys are contiguous in both lists.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    // SDL lists 0 after 9, so 0 is left to the switch. SDL_SCANCODE_3 lies 2 past SDL_SCANCODE_1
    // and gives Digit1 + 2.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    // Left and right modifiers share one key, so callers cannot tell which side was used.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return Key::Alt;
    case SDL_SCANCODE_GRAVE: return Key::Backquote;
    default: return Key::Unknown;
    }
}

}  // namespace Engine
