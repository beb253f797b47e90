#include "game/incremental/IncomeMoney.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "game/data/local/PlayerData.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::IncomeMoney)

namespace Tarnel::Game {

namespace {
// Closer than this (squared, world units) the label is on its target.
constexpr float kArrivedDistanceSquared = 1e-10f;
// The turn the label takes about its facing axis on the way (degrees), shaped by the rotation curve.
constexpr float kFlightTurn = 70.0f;
}  // namespace

void IncomeMoney::Play(std::int32_t income, const glm::vec3& target) {
    m_Income = income;
    if (Engine::TextLabel* text = m_Text.Get()) text->SetText("+ " + std::to_string(income) + "$");
    Engine::Transform& transform = GetTransform();
    m_start = transform.Position();
    m_startAngles = transform.EulerAngles();
    m_startScale = transform.LocalScale();
    m_target = target;
    m_progress = 0.0f;
    m_flying = true;
}

void IncomeMoney::Credit() {
    if (m_credited) return;
    m_credited = true;
    if (auto* playerData = Data::Local::PlayerData::Instance()) playerData->IncreaseInGameCoin(m_Income, std::nullopt);
}

void IncomeMoney::OnPhysicsStep() {
    if (!m_flying) return;
    m_progress += GetWorld().GetTime().FixedDelta() * m_AnimSpeed;
    const float t = m_progress;
    const float c = std::clamp(t, 0.0f, 1.0f);
    Engine::Transform& transform = GetTransform();
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 along = m_start + (m_target - m_start) * c;
    const glm::vec3 shaped{m_PosCurveX.Evaluate(t), m_PosCurveY.Evaluate(t), m_PosCurveZ.Evaluate(t)};
    // Curves that do not end on 1 would keep the label off its target for good, and its coins with it.
    transform.SetPosition(c >= 1.0f ? m_target : along * shaped);
    const glm::vec3 angles = m_startAngles * (1.0f - c);
    transform.SetEulerAngles({angles.x, angles.y,
                              (m_startAngles.z + (kFlightTurn - m_startAngles.z) * c) * m_RotationCurve.Evaluate(t)});
    transform.SetLocalScale((m_startScale + (glm::vec3(1.0f) - m_startScale) * c) * m_ScaleCurve.Evaluate(t));
    const glm::vec3 offset = transform.Position() - m_target;
    if (glm::dot(offset, offset) >= kArrivedDistanceSquared) return;
    m_flying = false;
    Credit();
    GetWorld().Destroy(GetSceneObject(), kDestroyDelay);
}

}  // namespace Tarnel::Game
