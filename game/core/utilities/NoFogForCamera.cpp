/*
 * Swaps the shared fog setting around one camera's draw; the two hooks must run as a pair, before
 * then after.
 */
#include "game/core/utilities/NoFogForCamera.h"

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Core::NoFogForCamera)

namespace Tarnel::Core {

void NoFogForCamera::OnBeforeCameraRender(Engine::Camera&) {
    Engine::RenderSettings& settings = Engine::Runtime::Get().GetRenderSettings();
    // Saved before the overwrite, or the restore would put back AllowFog instead.
    FogOn = settings.m_Fog;
    settings.m_Fog = AllowFog;
}

void NoFogForCamera::OnAfterCameraRender(Engine::Camera&) { Engine::Runtime::Get().GetRenderSettings().m_Fog = FogOn; }

}  // namespace Tarnel::Core
