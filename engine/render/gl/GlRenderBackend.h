#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/PixelImage.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlInterfacePass.h"
#include "engine/render/gl/GlSkyPass.h"
#include "engine/render/gl/GlSurfacePass.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlView.h"

namespace Engine {

class RenderSettings;

// Draws with OpenGL 3.3 into an off-screen frame of a chosen size: per camera the sky (or its
// clear colour), the renderers, then world-space canvases, labels and particles; over all
// cameras the screen's canvases. Needs a
// current OpenGL context (a Window) for its whole life.
class GlRenderBackend final : public RenderBackend {
public:
    // Textures and sprites are read from under contentRoot.
    explicit GlRenderBackend(std::filesystem::path contentRoot);
    ~GlRenderBackend() override;

    void SetFrameSize(glm::ivec2 size) { m_target.Resize(size); }
    glm::ivec2 FrameSize() const { return m_target.Size(); }
    // Shows the last frame in the window's framebuffer of this many pixels.
    void PresentTo(glm::ivec2 windowSize) const { m_target.BlitToWindow(windowSize); }
    // The last frame drawn, rows from the top.
    PixelImage ReadFrame() const { return m_target.Read(); }

protected:
    void BeginFrame(World& world) override;
    void DrawCamera(World& world, Camera& camera) override;
    void EndFrame(World& world) override;

private:
    GlView ViewFor(World& world, const Camera& camera, const RenderSettings& settings) const;

    GlFrameTarget m_target;
    GlTextureCache m_textures;
    GlSkyPass m_sky;
    GlSurfacePass m_surfaces;
    GlInterfacePass m_interface;
};

}  // namespace Engine
