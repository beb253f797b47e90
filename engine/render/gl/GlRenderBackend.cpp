/*
 * Runs a frame into the off-screen target: BeginFrame binds it, DrawCamera clears or paints the
 * background and runs the surface and interface passes for each camera, and EndFrame lays the
 * screen's canvases on top. ViewFor gathers the camera, light and fog values that the passes
 * share. m_frameCleared links the steps: while it is false, the target may still hold the previous
 * frame's picture.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <functional>
#include <glm/common.hpp>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The numbers are those the surface shader tests as FOG: 0 none, 1 linear, 2 exponential, 3
// exponential squared.
int FogModeOf(const RenderSettings& settings) {
    if (!settings.m_Fog) return 0;
    switch (settings.m_FogMode) {
    case FogMode::Linear: return 1;
    case FogMode::Exponential: return 2;
    case FogMode::ExponentialSquared: return 3;
    }
    return 0;
}

}  // namespace

// Members are built in the order the class declares them, so m_textures must stay declared before
// the passes that are handed a reference to it.
GlRenderBackend::GlRenderBackend(std::filesystem::path contentRoot)
    : m_textures(contentRoot), m_surfaces(m_textures), m_interface(m_textures, contentRoot) {
    // Matches the initial m_frameSize at a render scale of 1, so there is a target to draw to
    // before SetFrameSize is called.
    m_target.Resize({540, 960});
}

GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::BeginFrame(World&) {
    m_target.Bind();
    // The first camera clears what it does not cover itself; a frame without one is black.
    m_frameCleared = false;
}

// The frame's first clear is widened to black colour plus depth, whatever was asked; later ones
// clear only the given buffers.
void GlRenderBackend::ClearForCamera(GLbitfield buffers) {
    if (!m_frameCleared) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        buffers |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    }
    m_frameCleared = true;
    glClear(buffers);
}

GlView GlRenderBackend::ViewFor(World& world, const Camera& camera, const RenderSettings& settings) const {
    GlView view;
    view.size = m_target.Size();
    view.view = camera.ViewMatrix();
    view.cullingMask = static_cast<std::uint32_t>(camera.m_CullingMask);
    // The aspect ratio comes from the size actually drawn: 540 by 960 gives 0.5625.
    view.projection = camera.ProjectionMatrix(static_cast<float>(view.size.x) / static_cast<float>(view.size.y));
    view.viewProjection = view.projection * view.view;
    const Transform& transform = camera.GetTransform();
    view.cameraPosition = transform.Position();
    view.cameraRight = transform.Right();
    view.cameraUp = transform.Up();

    // Only the first enabled light found counts. With none, the light fields keep the values
    // GlView starts with.
    for (Light* light : world.FindAll<Light>()) {
        if (!light->Enabled()) continue;
        view.lightDirection = light->Direction();
        view.lightColor = Rgb(light->m_Color) * light->m_Intensity;
        break;
    }
    view.ambient = Rgb(settings.m_AmbientLight);
    view.fogMode = FogModeOf(settings);
    view.fogColor = Rgb(settings.m_FogColor);
    view.fogParameters = {settings.m_FogStartDistance, settings.m_FogEndDistance, settings.m_FogDensity};
    return view;
}

void GlRenderBackend::DrawCamera(World& world, Camera& camera) {
    const RenderSettings& settings = world.GetRenderSettings();
    const GlView view = ViewFor(world, camera, settings);
    const Material* sky = settings.m_Skybox.Get();
    const Color background = camera.m_BackgroundColor;
    std::function<void()> drawSky;
    switch (camera.m_ClearFlags) {
    case CameraClear::Skybox:
        if (sky) {
            // Colour is left alone because the sky will cover it, but the surfaces need fresh
            // depth. Without a sky material the case falls through to the solid colour.
            glClear(GL_DEPTH_BUFFER_BIT);
            if (m_frameCleared) {
                // Over an earlier camera's picture the sky covers it all, as a clear would.
                m_sky.Draw(*sky, view);
            } else {
                // The sky fills every pixel the opaque surfaces leave, once.
                m_frameCleared = true;
                // Captures locals by reference, which holds because the surface pass runs it
                // before returning: ahead of the first see-through surface, or at the end if there
                // is none.
                drawSky = [&] { m_sky.Draw(*sky, view); };
            }
            break;
        }
        [[fallthrough]];
    case CameraClear::SolidColor:
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_frameCleared = true;
        break;
    case CameraClear::DepthOnly:
        // Keeps the picture of earlier cameras and lets this one draw over it regardless of their
        // depth.
        ClearForCamera(GL_DEPTH_BUFFER_BIT);
        break;
    }
    m_surfaces.Draw(world, view, drawSky);
    m_interface.DrawWorld(world, view);
}

void GlRenderBackend::EndFrame(World& world) {
    // True only when no camera has drawn, so the canvases get a black background instead of the
    // last frame.
    if (!m_frameCleared) ClearForCamera(0);
    // The screen's canvases are laid out in the frame's pixels, whatever size it is drawn at.
    m_interface.DrawScreen(world, m_frameSize);
}

void GlRenderBackend::SetFrameSize(glm::ivec2 frame, float renderScale) {
    // At least one pixel each way, so a window shrunk to nothing does not give an empty frame.
    m_frameSize = glm::max(frame, glm::ivec2(1));
    m_renderScale = renderScale;
    // A frame of 1080 by 1920 at scale 0.5 is drawn at 540 by 960, while m_frameSize keeps the
    // full size.
    m_target.Resize(glm::ivec2(glm::round(glm::vec2(m_frameSize) * renderScale)));
}

}  // namespace Engine
