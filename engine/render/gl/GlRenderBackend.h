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

    // The frame's size in pixels (what input and the screen's canvases measure in), and the share
    // of its width and height actually drawn; the copy to the window scales the drawing up.
    void SetFrameSize(glm::ivec2 frame, float renderScale = 1.0f);
    glm::ivec2 FrameSize() const { return m_frameSize; }
    float RenderScale() const { return m_renderScale; }
    glm::ivec2 DrawnSize() const { return m_target.Size(); }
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
    void ClearForCamera(GLbitfield buffers);

    GlFrameTarget m_target;
    glm::ivec2 m_frameSize{540, 960};
    float m_renderScale = 1.0f;
    bool m_frameCleared = false;  // this frame's target has been cleared or fully covered
    GlTextureCache m_textures;
    GlSkyPass m_sky;
    GlSurfacePass m_surfaces;
    GlInterfacePass m_interface;
};

}  // namespace Engine
