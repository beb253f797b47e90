#include "engine/render/gl/GlRenderBackend.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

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

GlRenderBackend::GlRenderBackend(std::filesystem::path contentRoot)
    : m_textures(contentRoot), m_surfaces(m_textures), m_interface(m_textures, contentRoot) {
    m_target.Resize({540, 960});
}

GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::BeginFrame(World&) {
    m_target.Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GlView GlRenderBackend::ViewFor(World& world, const Camera& camera, const RenderSettings& settings) const {
    GlView view;
    view.size = m_target.Size();
    view.view = camera.ViewMatrix();
    view.cullingMask = static_cast<std::uint32_t>(camera.m_CullingMask);
    view.projection = camera.ProjectionMatrix(static_cast<float>(view.size.x) / static_cast<float>(view.size.y));
    view.viewProjection = view.projection * view.view;
    const Transform& transform = camera.GetTransform();
    view.cameraPosition = transform.Position();
    view.cameraRight = transform.Right();
    view.cameraUp = transform.Up();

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
    switch (camera.m_ClearFlags) {
    case CameraClear::Skybox:
        glClear(GL_DEPTH_BUFFER_BIT);
        if (sky) {
            m_sky.Draw(*sky, view);
            break;
        }
        [[fallthrough]];
    case CameraClear::SolidColor:
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    }
    m_surfaces.Draw(world, view);
    m_interface.DrawWorld(world, view);
}

void GlRenderBackend::EndFrame(World& world) { m_interface.DrawScreen(world, m_target.Size()); }

}  // namespace Engine
