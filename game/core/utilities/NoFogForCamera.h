#pragma once

#include <boost/describe/class.hpp>

#include "engine/object/Component.h"
#include "engine/render/CameraRenderListener.h"

namespace Tarnel::Core {

// Placed on a camera: that camera draws with or without the scene's distance fog, whatever the
// level set; the scene's setting is put back right after it has drawn.
class NoFogForCamera : public Engine::Component, public Engine::CameraRenderListener {
public:
    bool AllowFog = false;  // whether this camera draws with fog
    bool FogOn = false;     // the scene's fog setting, saved while this camera draws

    void OnBeforeCameraRender(Engine::Camera& camera) override;
    void OnAfterCameraRender(Engine::Camera& camera) override;

    BOOST_DESCRIBE_CLASS(NoFogForCamera, (Engine::Component), (AllowFog, FogOn), (), ())
};

}  // namespace Tarnel::Core
