#pragma once

namespace Engine {

class Object;

// Shared between an object and every handle to it; the object clears it when it dies,
// which is how a handle learns that its target is gone.
struct LifeToken {
    Object* target = nullptr;
};

}  // namespace Engine
