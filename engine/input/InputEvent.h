#pragma once

#include <glm/vec2.hpp>

#include "engine/input/Key.h"

namespace Engine {

// A raw event from a source (window, timeline, bot). Input applies them at the start of the
// next frame, in the order they were produced.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp };

    Kind kind = Kind::FingerDown;
    int finger = 0;
    glm::vec2 position{0.0f};  // screen pixels, bottom-left origin (finger events only)
    Key key = Key::Unknown;    // key events only

    static InputEvent Down(int finger, glm::vec2 position) { return {Kind::FingerDown, finger, position, Key::Unknown}; }
    static InputEvent Move(int finger, glm::vec2 position) { return {Kind::FingerMove, finger, position, Key::Unknown}; }
    static InputEvent Up(int finger) { return {Kind::FingerUp, finger, {}, Key::Unknown}; }
    static InputEvent KeyPress(Key key) { return {Kind::KeyDown, 0, {}, key}; }
    static InputEvent KeyRelease(Key key) { return {Kind::KeyUp, 0, {}, key}; }
};

}  // namespace Engine
