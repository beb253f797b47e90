#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace Engine {

// Where input comes from: the window's event queue, a scripted timeline, a bot. Input asks
// every source once a frame, before anything of the frame runs.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that happened up to `realTime` (seconds of real time since the run began).
    virtual void Collect(double realTime, std::vector<InputEvent>& out) = 0;
};

}  // namespace Engine
