#pragma once

#include <boost/describe.hpp>

#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace Engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };
BOOST_DESCRIBE_ENUM(FogMode, Linear, Exponential, ExponentialSquared)

// The look shared by everything the cameras draw: distance fog, the sky and ambient light.
// One set per run, owned by the runtime; levels set it up when they load.
class RenderSettings {
public:
    bool m_Fog = false;
    Color m_FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode m_FogMode = FogMode::Linear;
    float m_FogStartDistance = 0.0f;  // linear fog
    float m_FogEndDistance = 300.0f;
    float m_FogDensity = 0.01f;  // exponential fogs
    Handle<Material> m_Skybox;
    Color m_AmbientLight{0.2f, 0.2f, 0.2f, 1.0f};

    BOOST_DESCRIBE_CLASS(RenderSettings, (),
                         (m_Fog, m_FogColor, m_FogMode, m_FogStartDistance, m_FogEndDistance, m_FogDensity,
                          m_Skybox, m_AmbientLight),
                         (), ())
};

}  // namespace Engine
