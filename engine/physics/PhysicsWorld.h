#pragma once

namespace Engine {

// Placeholder until the physics module lands: steps nothing.
class PhysicsWorld {
public:
    void Step(float) {}
};

}  // namespace Engine
