/*
 * Runs a goblin that sheds coins as its health falls. A hit lowers the health, sets off the run if
 * it is the first, throws the coins due and only then checks for the break, so the killing hit
 * still yields its coins. m_hitMaxPercent carries the count from one hit to the next.
 */
#include "game/obstacles/kinds/GoblinObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "game/obstacles/ScaledHealth.h"
#include "game/runner/interactables/LevelRunner.h"
#include "game/runner/interactables/MoneyFlyable.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::GoblinObstacle)

namespace Tarnel::RunnerGenerator {

void GoblinObstacle::OnEnabled() {
    // Thrown coins are attached to this object later; without a level the stored reference is
    // kept.
    if (Engine::Transform* level = LevelTransform()) m_ParentRef = &level->Owner();
    Obstacle::OnEnabled();
}

void GoblinObstacle::RefreshElements() {
    if (!m_isFinishObstacle && !ScaledHealth::Refill(*this)) return;
    m_GiveMoney = true;
    m_Money = m_Health;
}

void GoblinObstacle::OnFrame() {
    if (m_LevelText) m_LevelText->SetText(m_LevelPrefix + std::to_string(std::max(m_Health, 0)));
    // Break sets the type to Death, which also ends the movement here.
    if (m_Type != Type::Moving || !m_BulletInteracted) return;
    Engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const Engine::Time& time = Engine::Runtime::Get().GetTime();
    // x is set outright from the game clock, not added to: with an amplitude of 2 the goblin
    // swings between -2 and 2 wherever it stood before. Only z builds on the current position.
    transform.SetPosition({m_Amplitude * std::sin(static_cast<float>(time.GameTime()) * m_Frequency), position.y,
                           position.z + m_ForwardMoveSpeed * time.Delta()});
}

void GoblinObstacle::OnInteraction(Engine::Collider& _collider) {
    Obstacle::OnInteraction(_collider);
    m_Health -= CurrentDamage();
    if (!m_BulletInteracted) {
        if (m_Animator) m_Animator->SetTrigger("Running");
        m_BulletInteracted = true;
    }
    DropCoins();
    if (m_Health <= 0) BreakOnce();
}

void GoblinObstacle::DropCoins() {
    // Both values are divisors below.
    if (m_MaxHealth <= 0 || m_CreateMoneyPercent <= 0) return;
    // Health below zero counts as 0 %: a goblin never throws more than its whole share of coins.
    const auto percent = static_cast<std::int32_t>(
        std::trunc(static_cast<float>(std::max(m_Health, 0)) * 100.0f / static_cast<float>(m_MaxHealth)));
    if (percent >= m_hitMaxPercent) return;
    const std::int32_t lost = m_hitMaxPercent - percent;
    // The mark stays where it is, so small losses add up over several hits. With a step of 10,
    // falling from 100 % to 73 % throws 2 coins and moves the mark to 73; at 65 % nothing falls,
    // and at 60 % the 13 points lost since then give one more.
    if (lost < m_CreateMoneyPercent) return;  // no coin until that many points are lost
    const std::int32_t coins = lost / m_CreateMoneyPercent;
    for (std::int32_t i = 0; i < coins; ++i) ThrowCoin();
    m_hitMaxPercent -= lost;  // the remainder of the division is dropped
}

void GoblinObstacle::ThrowCoin() {
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    const float x = random.Range(m_RangeXMin, m_RangeXMax);
    const float y = random.Range(m_RangeYMin, m_RangeYMax);
    const float z = random.Range(1.0f, m_ForwardForce);
    Engine::Transform& creator = m_MoneyCreatorTransform ? m_MoneyCreatorTransform->GetTransform() : GetTransform();
    Engine::SceneObject* coin = Engine::Instantiate(GetWorld(), m_ReferenceMoney, &creator);
    if (!coin) return;
    if (auto* money = coin->GetComponent<MoneyFlyable>()) money->m_Money = m_MoneyValue;
    // Under the level object the coin does not follow a goblin that runs on.
    if (m_ParentRef) coin->GetTransform().SetParent(&m_ParentRef->GetTransform());
    // m_UpForce scales all three axes, not just the upward one.
    if (auto* body = coin->GetComponent<Engine::RigidBody>())
        body->AddForce(glm::vec3(x, y, z) * m_UpForce, Engine::ForceMode::Impulse);
    // Local scale is relative to the parent, so it is set once the parent is final.
    coin->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

// Its money came as thrown coins, so the goblin neither pays nor runs the common break.
void GoblinObstacle::Break() {
    Engine::Log::Get().Info("goblinbreak?");
    m_Type = Type::Death;
    if (m_Animator) m_Animator->SetTrigger("Death");
    if (m_LevelText) m_LevelText->GetSceneObject().SetActive(false);
    if (m_BreakFeedback) m_BreakFeedback->Play();
    ToggleColliders(false);
}

}  // namespace Tarnel::RunnerGenerator
