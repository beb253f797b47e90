#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace Engine {

enum class CameraClear { Skybox, SolidColor, DepthOnly };
BOOST_DESCRIBE_ENUM(CameraClear, Skybox, SolidColor, DepthOnly)

// The planes bounding what a camera takes in, pointing inwards.
struct CameraSight {
    glm::vec4 planes[6];
    // False only for a sphere wholly outside one of them.
    bool MaySee(glm::vec3 centre, float radius) const {
        for (const glm::vec4& plane : planes)
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
        return true;
    }
};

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
    // What the camera takes in through a viewport of the given width / height, worked out from
    // its pose and lens, again only once either changed: for passes that skip what no camera sees.
    const CameraSight& Sight(float aspect) const;
    // Counts cameras switched on and off (their objects shown and hidden, made and destroyed
    // included): a reader that kept the cameras it found knows when to look for them again.
    static std::uint64_t SwitchCount() { return s_switches; }
    void OnEnabled() override { ++s_switches; }
    void OnDisabled() override { ++s_switches; }

    // Calls the camera render listeners on this camera's object.
    void NotifyBeforeRender();
    void NotifyAfterRender();

    BOOST_DESCRIBE_CLASS(Camera, (),
                         (m_FieldOfView, m_NearClipPlane, m_FarClipPlane, m_ClearFlags, m_BackgroundColor,
                          m_Orthographic, m_OrthographicSize, m_Depth, m_CullingMask),
                         (), ())

private:
    struct SightOf {
        std::uint64_t stamp;
        float aspect, fieldOfView, nearClipPlane, farClipPlane, orthographicSize;
        bool orthographic;
        bool operator==(const SightOf&) const = default;
    };
    mutable std::optional<SightOf> m_sightOf;
    mutable CameraSight m_sight{};
    inline static std::uint64_t s_switches = 0;
};

}  // namespace Engine
