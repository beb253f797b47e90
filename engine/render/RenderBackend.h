#pragma once

#include <vector>

#include "engine/handle/Handle.h"

namespace Engine {

class World;
class Camera;

// Draws the world once a frame: every active camera in increasing depth, each framed by its
// render listeners. A backend says how one camera draws; the order and the listeners are the
// same headless and in a window, so the game behaves alike in both.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    void Render(World& world);

protected:
    // Around the cameras: a window backend clears before them and draws the screen's user
    // interface over them.
    virtual void BeginFrame(World&) {}
    virtual void DrawCamera(World& world, Camera& camera) = 0;
    virtual void EndFrame(World&) {}

private:
    // The frame's cameras, kept from frame to frame for their room.
    std::vector<Camera*> m_found;
    std::vector<Handle<Camera>> m_cameras;
};

}  // namespace Engine
