/*
 * Places a camera's object near its follow target and turns it towards its look-at target. Follow
 * keeps state between frames, while Aim works from current positions alone. Two counters shared by
 * all virtual cameras record activations and switches, which lets a brain break ties and notice
 * changes.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::VirtualCamera)

namespace Engine {

namespace {
std::uint64_t g_lastActivation = 0;
std::uint64_t g_switches = 0;

// Share of the remaining lag that is closed in `deltaTime` with a damping of `seconds`.
float Closed(float seconds, float deltaTime) {
    // Also keeps a zero damping out of the division below.
    if (seconds <= 0.0f) return 1.0f;
    // With 1 s of damping, a 0.5 s step leaves 0.01^0.5 = 0.1 of the lag. Two such steps leave
    // 0.01, the same as one step of 1 s, so the result does not depend on the frame rate.
    return 1.0f - std::pow(0.01f, deltaTime / seconds);
}
}  // namespace

void VirtualCamera::OnEnabled() {
    m_activationOrder = ++g_lastActivation;
    // A camera enabled again jumps to its target instead of gliding in from where it was left.
    m_placed = false;
    ++g_switches;
}

void VirtualCamera::OnDisabled() { ++g_switches; }

std::uint64_t VirtualCamera::SwitchCount() { return g_switches; }

void VirtualCamera::Follow(float deltaTime) {
    Transform& self = GetTransform();
    if (SceneObject* follow = m_Follow.Get()) {
        const Transform& target = follow->GetTransform();
        const glm::quat axes = m_FollowSpace == FollowSpace::Target ? target.Rotation() : glm::quat(1, 0, 0, 0);
        const glm::vec3 wanted = target.Position() + axes * m_FollowOffset;
        if (!m_placed) {
            self.SetPosition(wanted);
        } else {
            // The lag is turned into the follow axes so that each damping acts on its own axis,
            // then turned back to move the object.
            const glm::vec3 lag = glm::inverse(axes) * (wanted - self.Position());
            self.SetPosition(self.Position() + axes * (lag * ClosedShare(deltaTime)));
        }
    }
    // Set even without a target, so one assigned later is approached with damping.
    m_placed = true;
}

void VirtualCamera::Aim() {
    if (SceneObject* lookAt = m_LookAt.Get()) GetTransform().LookAt(lookAt->GetTransform().Position());
}

// Frames mostly last the same and dampings rarely change: the three powers are worked out again
// only when either does.
glm::vec3 VirtualCamera::ClosedShare(float deltaTime) {
    if (deltaTime != m_closedDelta || m_Damping != m_closedDamping) {
        m_closedDelta = deltaTime;
        m_closedDamping = m_Damping;
        m_closed = {Closed(m_Damping.x, deltaTime), Closed(m_Damping.y, deltaTime), Closed(m_Damping.z, deltaTime)};
    }
    return m_closed;
}

CameraPose VirtualCamera::Pose() const {
    const Transform& self = GetTransform();
    return {self.Position(), self.Rotation(), m_FieldOfView};
}

}  // namespace Engine
