#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace Engine {

enum class CameraClear { Skybox, SolidColor, DepthOnly };
BOOST_DESCRIBE_ENUM(CameraClear, Skybox, SolidColor, DepthOnly)

// Looks along its object's forward axis. Cameras draw in increasing m_Depth.
class Camera : public Component {
public:
    float m_FieldOfView = 60.0f;  // vertical, in degrees
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    CameraClear m_ClearFlags = CameraClear::Skybox;
    Color m_BackgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;  // half the view's height in world units
    float m_Depth = 0.0f;
    // The layers it draws, one bit per layer (-1: every layer). An interface camera drawing
    // over the game's camera sees only the interface's layer.
    std::int32_t m_CullingMask = -1;

    // World to view space, in the usual GL convention (the camera looks down view -Z).
    glm::mat4 ViewMatrix() const;
    // View to clip space for a viewport of the given width / height.
    glm::mat4 ProjectionMatrix(float aspect) const;

    // Calls the camera render listeners on this camera's object.
    void NotifyBeforeRender();
    void NotifyAfterRender();

    BOOST_DESCRIBE_CLASS(Camera, (),
                         (m_FieldOfView, m_NearClipPlane, m_FarClipPlane, m_ClearFlags, m_BackgroundColor,
                          m_Orthographic, m_OrthographicSize, m_Depth, m_CullingMask),
                         (), ())
};

}  // namespace Engine
