#pragma once

namespace Engine {

// Placeholder until the input module lands.
class Input {
public:
    void Poll(double) {}
};

}  // namespace Engine
