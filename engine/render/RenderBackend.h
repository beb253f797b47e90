#pragma once

namespace Engine {

class World;

// Draws the world once a frame. The null backend draws nothing; the window's backend draws
// with OpenGL.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(World& world) = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    void Render(World&) override {}
};

}  // namespace Engine
