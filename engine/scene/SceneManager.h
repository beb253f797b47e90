#pragma once

namespace Engine {

// Placeholder until the scene module lands.
class SceneManager {
public:
    void Advance() {}
};

}  // namespace Engine
