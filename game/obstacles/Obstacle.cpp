/*
 * Carries the behaviour obstacle kinds share: when to refresh their elements, an optional hat, and
 * the way from weapon bumps to a break. A kind steers the refresh by overriding RefreshMode and
 * RefreshElements. Breaks triggered by bumps go through BreakOnce, which guards the overridable
 * Break.
 */
#include "game/obstacles/Obstacle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/Instantiate.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/runner/interactables/LevelRunner.h"
#include "game/runner/interactables/MoneyIncome.h"

namespace Tarnel::RunnerGenerator {

void Obstacle::OnEnabled() {
    const Refresh mode = RefreshMode();
    if (mode == Refresh::OnLevelSetup || mode == Refresh::OnLevelSetupAndInPlay)
        Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kLevelSetupEnd, *this,
                                       &Obstacle::HandleLevelSetupEnd);
    // An obstacle enabled in mid-play may have missed the set-up event, so this mode refreshes it
    // on the spot.
    if ((mode == Refresh::OnLevelSetupAndInPlay && Managers::GameManager::IsPlaying()) || mode == Refresh::WhenEnabled) RefreshElements();
}

void Obstacle::HandleLevelSetupEnd(const Managers::EventParams*) { RefreshElements(); }

void Obstacle::OnStart() {
    if (!m_UseHat || !m_HatObject.IsSet()) return;
    Engine::Transform& parent = m_HatPlaceholder ? m_HatPlaceholder->GetTransform() : GetTransform();
    m_hat = Engine::Instantiate(GetWorld(), m_HatObject, &parent);
    if (!m_hat) return;
    // Clears any offset and rotation the template brings, so the hat sits exactly on its parent.
    m_hat->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    m_hat->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Obstacle::OnInteraction(Engine::Collider& _collider) {
    Interactable::OnInteraction(_collider);
    if (!_collider.GetSceneObject().CompareTag("Weapon")) return;
    if (Runner* runner = Managers::LevelManager::LevelRunner()) runner->JumpBack();
    // With m_HitBackCount at 3, the first three bumps raise the index to 3 and the fourth breaks.
    // The runner is pushed back on the breaking bump too.
    if (m_HitBackIndex >= m_HitBackCount)
        BreakOnce();
    else
        m_HitBackIndex += 1;
}

void Obstacle::BreakOnce() {
    if (m_broken) return;
    // Set before the call, so a BreakOnce reached from within Break or OnBreak returns at once.
    m_broken = true;
    Break();
}

void Obstacle::Break() {
    ToggleColliders(false);
    if (m_GiveMoney) CreateMoneyIncome(m_Money, GetTransform());
    if (m_BreakFeedback) m_BreakFeedback->Play();
    if (OnBreak) OnBreak();
}

std::int32_t Obstacle::CurrentDamage() {
    const auto* stats = LevelShootData();
    if (!stats) return 0;
    // Saturates instead of overflowing: health values are 32-bit.
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // The clamp is done in double, which holds 2147483647 exactly where float would round it up
    // past the 32-bit range. Damage 7.9 gives 7.
    return static_cast<std::int32_t>(std::clamp(std::trunc(static_cast<double>(stats->m_Damage)), -kMax, kMax));
}

}  // namespace Tarnel::RunnerGenerator
