#pragma once

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/camera/CameraPose.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"

namespace Engine {

// In which axes a virtual camera's follow offset and damping are measured.
enum class FollowSpace { World, Target };
BOOST_DESCRIBE_ENUM(FollowSpace, World, Target)

// A camera placement that the main camera's brain can show. With a follow target it keeps
// m_FollowOffset from the target, lagging behind on each axis by its damping; with a look-at
// target it turns to face it; otherwise it keeps the pose its object was given. The brain shows
// the enabled virtual camera with the highest priority.
class VirtualCamera : public Component {
public:
    int m_Priority = 10;
    Handle<SceneObject> m_Follow;
    glm::vec3 m_FollowOffset{0.0f, 0.0f, 0.0f};
    FollowSpace m_FollowSpace = FollowSpace::Target;
    // Per axis of the follow space: seconds to make up 99 % of the distance to where the
    // camera should be. 0 follows rigidly.
    glm::vec3 m_Damping{1.0f, 1.0f, 1.0f};
    Handle<SceneObject> m_LookAt;
    float m_FieldOfView = 60.0f;

    // Order of the latest activation; among equal priorities the latest wins.
    std::uint64_t ActivationOrder() const { return m_activationOrder; }
    // Moves the camera's object after its follow target, `deltaTime` seconds after the last
    // update; the lag carries over, so every enabled camera follows every frame. The first
    // update after the camera is enabled places it without lag.
    void Follow(float deltaTime);
    // Turns the camera's object to face its look-at target. Where a camera looks depends only
    // on where it and its target stand, so the brain turns only the cameras it shows.
    void Aim();
    CameraPose Pose() const;

    void OnEnabled() override;
    void OnDisabled() override;
    // Counts virtual cameras switched on and off (their objects shown, hidden and destroyed
    // included): a brain that kept the cameras it found knows when to look for them again.
    static std::uint64_t SwitchCount();

    BOOST_DESCRIBE_CLASS(VirtualCamera, (),
                         (m_Priority, m_Follow, m_FollowOffset, m_FollowSpace, m_Damping, m_LookAt,
                          m_FieldOfView),
                         (), ())

private:
    // Per axis, the share of the lag closed in one update of `deltaTime` seconds.
    glm::vec3 ClosedShare(float deltaTime);

    std::uint64_t m_activationOrder = 0;
    float m_closedDelta = -1.0f;  // the frame time and dampings m_closed was worked out for
    glm::vec3 m_closedDamping{0.0f};
    glm::vec3 m_closed{1.0f};
    bool m_placed = false;  // false until the first update after being enabled
};

}  // namespace Engine
