/*
 * Turns hits into lost health and, once none is left, into one blast followed by the break. The
 * start sizes the health and fixes the payout; after that a hit goes through HitDamage, which
 * updates the label before it decides anything. m_isExploded keeps later hits from setting off a
 * second blast.
 */
#include "game/obstacles/kinds/BarrelScript.h"

#include <cmath>

#include "engine/loop/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "game/obstacles/NumberText.h"
#include "game/obstacles/ScaledHealth.h"
#include "game/obstacles/kinds/EnemyObstacle.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::BarrelScript)

namespace Tarnel::RunnerGenerator {

namespace {
constexpr std::size_t kBlastResults = 10;         // the blast reaches at most this many colliders
constexpr std::int32_t kBlastDamage = 100000;     // enough for any enemy
}  // namespace

void BarrelScript::OnStart() {
    Obstacle::OnStart();
    ScaledHealth::Refill(*this);
    ShowHealth();
    m_GiveMoney = true;
    // Taken after the refill and before any hit, so the payout is the full health.
    m_Money = m_Health;
}

void BarrelScript::OnInteraction(Engine::Collider& _collider) {
    Obstacle::OnInteraction(_collider);
    HitDamage(static_cast<float>(CurrentDamage()));
}

void BarrelScript::HitDamage(float _damage) {
    m_Health -= static_cast<std::int32_t>(std::trunc(_damage));
    ShowHealth();
    if (m_Health > 0 || m_isExploded) return;
    m_isExploded = true;
    Explode();
    if (m_HealthText) m_HealthText->GetSceneObject().SetActive(false);
    BreakOnce();
}

void BarrelScript::Explode() {
    const glm::vec3 centre = GetTransform().Position() + m_Center;
    // The tag is tested only after the query, so colliders of other objects also count towards
    // kBlastResults.
    const auto found = Engine::Runtime::Get().GetPhysics().OverlapSphere(
        centre, m_Radius, Engine::LayerMask::Everything(), Engine::QueryTriggers::Collide, kBlastResults);
    for (Engine::Collider* collider : found) {
        if (!collider->GetSceneObject().CompareTag("Enemy")) continue;
        auto* enemy = collider->GetSceneObject().GetComponent<EnemyObstacle>();
        if (!enemy) continue;
        // The health is lowered directly and HitDamage(0) then only runs its own check: an enemy
        // with 250 ends at -99750 and breaks.
        enemy->m_Health -= kBlastDamage;
        if (enemy->m_Health <= 0) enemy->HitDamage(0.0f);  // breaks it, once
    }
}

void BarrelScript::Break() {
    Obstacle::Break();
    if (m_Container) m_Container->SetActive(false);
    ToggleColliders(false);
}

void BarrelScript::ShowHealth() {
    if (m_HealthText) m_HealthText->SetText(FixedNumber(static_cast<float>(m_Health), 0));
}

}  // namespace Tarnel::RunnerGenerator
