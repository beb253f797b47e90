#pragma once

#include "engine/render/RenderBackend.h"

namespace Engine {

// Headless runs: the cameras' listeners still run, nothing is drawn.
class NullRenderBackend final : public RenderBackend {
protected:
    void DrawCamera(World&, Camera&) override {}
};

}  // namespace Engine
