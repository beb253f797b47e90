/*
 * Turns finger drags into sideways steering and an optional lean. The input callbacks only store a
 * target offset and the last drag; the frame update, which works while the base class's active
 * flag is set, moves the containers toward them. Drags made while inactive still shift the target,
 * and the container closes in on it once movement starts.
 */
#include "game/runner/movement/HorizontalMovementSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/runner/Runner.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::HorizontalMovementSystem)

namespace Tarnel::RunnerGenerator {

void HorizontalMovementSystem::OnStart() {
    m_HorizontalMoveSpeed = Data::Remote::RemoteVariables::Instance()->m_Parameters.m_HorizontalSpeed;
    Setup();
}

void HorizontalMovementSystem::OnEnabled() {
    Engine::Input& input = Engine::Runtime::Get().GetInput();
    m_subscriptions.Listen(input.Gesture(), [this](const std::vector<Engine::Finger>& f) { OnGesture(f); });
    m_subscriptions.Listen(input.FingerUp(), [this](const Engine::Finger& f) { OnFingerUp(f); });
}

void HorizontalMovementSystem::OnGesture(const std::vector<Engine::Finger>& fingers) {
    if (fingers.empty()) return;
    const float dx = fingers.front().delta.x;
    // Example at speed 1: a drag of 50 adds 0.5, so a target of 3.8 would become 4.3 and is held
    // at the default limit of 4.
    HorizontalPos = std::clamp(HorizontalPos + m_HorizontalMoveSpeed * 0.01f * dx, m_HorizontalLimits.x,
                               m_HorizontalLimits.y);
    if (m_RotateActive) RotationY = dx;
}

void HorizontalMovementSystem::OnFingerUp(const Engine::Finger&) { RotationY = 0.0f; }

void HorizontalMovementSystem::OnFrame() {
    if (!m_Active) return;
    Move();
    if (m_RotateActive) Rotate();
    // Covers a touch that ended without a finger-up event. It comes after Rotate, so the stored
    // drag still counts for this frame.
    if (!Engine::Runtime::Get().GetInput().AnyTouching()) RotationY = 0.0f;
}

void HorizontalMovementSystem::Move() {
    if (!m_MovementContainer) return;
    Engine::Transform& container = m_MovementContainer->GetTransform();
    glm::vec3 local = container.LocalPosition();
    // A per-frame share, not scaled by frame time: the steering feel is tuned on it.
    local.x += (HorizontalPos - local.x) * 0.9f;
    // Only x has changed. From 0 toward a target of 2, the first frame gives 1.8 and the second
    // 1.98.
    container.SetLocalPosition(local);
}

void HorizontalMovementSystem::Rotate() {
    if (!m_RotationContainer) return;
    Engine::Transform& container = m_RotationContainer->GetTransform();
    glm::vec3 euler = container.LocalEulerAngles();
    // Only the sign of the drag counts: a slight drag leans toward the same full angle as a long
    // one.
    const float target = RotationY < 0.0f ? -m_MaxRotateAngle : (RotationY > 0.0f ? m_MaxRotateAngle : 0.0f);
    // The upper limit stops a long frame from overshooting: speed 10 over 0.2 s gives 2, held at
    // 1, which lands exactly on the target.
    const float t = std::clamp(m_RotateSpeed * Engine::Runtime::Get().GetTime().Delta(), 0.0f, 1.0f);
    // Wraps the difference to the shorter way round. From 350 to 20 the raw difference is -330,
    // which becomes 30, so the character turns 30 degrees forward instead of 330 back.
    float difference = std::fmod(target - euler.y, 360.0f);
    if (difference < 0.0f) difference += 360.0f;
    if (difference > 180.0f) difference -= 360.0f;
    euler.y += difference * t;
    container.SetLocalEulerAngles(euler);
}

}  // namespace Tarnel::RunnerGenerator
