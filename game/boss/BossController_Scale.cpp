/*
 * Ties the size of the boss's mesh to its health. Every hit goes through BossController::Damage
 * first, then TargetScale turns the new health into a scale and ScaleTo moves the mesh there over
 * a few frames. OnFrame reads the label's number from the mesh itself, so it follows the shrinking
 * as it happens.
 */
#include "game/boss/BossController_Scale.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/obstacles/NumberText.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Scale)

namespace Tarnel::Game {

namespace {
constexpr float kScaleSeconds = 0.15f;
}

// With scales from 1 to 3 and 50 of 100 health left, the result is 1 + 2 x 0.5 = 2. The maximum
// health must not be 0.
float BossController_Scale::TargetScale() const {
    const float share = static_cast<float>(m_BossHealth) / static_cast<float>(m_BossMaxHealth);
    return m_ScaleVector.x + (m_ScaleVector.y - m_ScaleVector.x) * share;
}

void BossController_Scale::OnStart() {
    SetCollider(false);
    if (m_MeshScale) m_MeshScale->GetTransform().SetLocalScale(glm::vec3(m_ScaleVector.y));
}

void BossController_Scale::OnFrame() {
    if (m_ScaleText && m_MeshScale)
        m_ScaleText->SetText("x" + RunnerGenerator::FixedNumber(m_MeshScale->GetTransform().LocalScale().y, 1));
}

void BossController_Scale::SetBossColor(Engine::Color _color) {
    BossController::SetBossColor(_color);
    const Engine::Renderer* first = m_Renderers.empty() ? nullptr : m_Renderers.front().Get();
    const Engine::Material* material = first ? first->SharedMaterial() : nullptr;
    if (m_Particle && material) m_Particle->m_StartColor = material->MainColor();
}

void BossController_Scale::Damage(std::int32_t _damage) {
    BossController::Damage(_damage);
    // Two routines would both write the scale each frame, so the earlier one has to stop first.
    if (m_scaling) StopRoutine(m_scaling);
    m_scaling = StartRoutine(ScaleTo(TargetScale(), kScaleSeconds));
    if (m_InteractionFeedback) m_InteractionFeedback->Play();
    if (m_BossHealth <= 0 && m_ScaleText) m_ScaleText->GetSceneObject().SetActive(false);
}

Engine::Routine BossController_Scale::ScaleTo(float scale, float duration) {
    if (!m_MeshScale) co_return;
    Engine::Transform& mesh = m_MeshScale->GetTransform();
    // Starts from the present scale, so a hit during a shrink goes on without a jump.
    const glm::vec3 start = mesh.LocalScale();
    const glm::vec3 end(scale);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        mesh.SetLocalScale(start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        elapsed += Engine::Runtime::Get().GetTime().Delta();
        co_await Engine::NextFrame{};
    }
    // The loop ends before it writes a full step, so this sets the exact final scale.
    mesh.SetLocalScale(end);
}

}  // namespace Tarnel::Game
