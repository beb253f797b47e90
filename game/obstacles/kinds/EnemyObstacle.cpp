/*
 * Keeps an enemy's animation, bar and label in step with its type and health. Damage comes from a
 * hit or from a direct HitDamage call, such as a barrel's blast, and both end in BreakOnce. Break
 * only changes m_Type; the next OnFrame hands the new state to the animator.
 */
#include "game/obstacles/kinds/EnemyObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Registration.h"
#include "game/obstacles/ScaledHealth.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::EnemyObstacle)

namespace Tarnel::RunnerGenerator {

void EnemyObstacle::RefreshElements() {
    if (!m_isFinishObstacle && !ScaledHealth::Refill(*this)) return;  // keeps the stored health
    m_GiveMoney = true;
    m_Money = m_Health;
}

void EnemyObstacle::OnStart() {
    Obstacle::OnStart();
    if (m_Animator) {
        m_Animator->SetInteger("State", static_cast<int>(m_Type));
        if (m_Type == Type::Aiming) {
            // The turn is combined with the rotation the body already has, rather than replacing
            // it.
            Engine::Transform& body = m_Animator->GetTransform();
            body.SetLocalRotation(body.LocalRotation() * Engine::Transform::FromEuler({0.0f, 60.0f, 0.0f}));
        }
    }
    if (m_EnemyWeapon_Rifle) m_EnemyWeapon_Rifle->SetActive(m_Type == Type::Aiming);
    // The bar starts full and stays so while m_MaxHealth is zero, since OnFrame then skips it.
    SetBarPercent(m_BarRemap.y);
}

void EnemyObstacle::OnFrame() {
    if (m_Animator && m_Animator->GetInteger("State") != static_cast<int>(m_Type))
        m_Animator->SetInteger("State", static_cast<int>(m_Type));
    // With the default remap, half health gives -1 + 2.5 * 0.5 = 0.25.
    if (m_MaxHealth != 0)
        SetBarPercent(m_BarRemap.x + (m_BarRemap.y - m_BarRemap.x) *
                                         (static_cast<float>(m_Health) / static_cast<float>(m_MaxHealth)));
    if (m_LevelText) m_LevelText->SetText(m_LevelPrefix + std::to_string(std::max(m_Health, 0)));
}

void EnemyObstacle::SetBarPercent(float percent) {
    if (m_Renderer && m_Renderer->Material()) m_Renderer->Material()->SetFloat("_Percent", percent);
}

void EnemyObstacle::OnInteraction(Engine::Collider& _collider) {
    Obstacle::OnInteraction(_collider);
    HitDamage(static_cast<float>(CurrentDamage()));
}

void EnemyObstacle::HitDamage(float _damage) {
    // The fraction is dropped: 7.9 takes 7.
    m_Health -= static_cast<std::int32_t>(std::trunc(_damage));
    if (m_Health <= 0) BreakOnce();
}

void EnemyObstacle::Break() {
    Obstacle::Break();
    if (m_LevelText) m_LevelText->GetSceneObject().SetActive(false);
    m_Type = Type::Death;
    ToggleColliders(false);
}

}  // namespace Tarnel::RunnerGenerator
