/*
 * Turns the boss into a manager of blobs that carry the real health. CalculateHealth sets the
 * health per unit of division factor, so it has to run after SetMaxHealth and before BossSpawn,
 * which gives the first blob its share. StartFight sends that blob off, and CreateChildBoss uses
 * up one split to make two more with half the parent's factor. The boss's own health only feeds
 * the bar, and CheckFinish compares the count of dead blobs with the total to end the fight.
 */
#include "game/boss/BossController_Division.h"

#include <array>

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/boss/BossUIController.h"
#include "game/boss/minions/BossChildDivisionScript.h"
#include "game/finish/FinishControllerV2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Division)

namespace Tarnel::Game {

// One split gives 8 + 4 + 4 = 16. The next two split the factor 4 blobs and add 4 each, giving 20
// and 24, and the last four split the factor 2 blobs and add 2 each, up to 32. This counts on
// larger blobs splitting before smaller ones. Outside 1 to 7 the result is 0, which
// CalculateHealth takes as no change.
std::int32_t BossController_Division::SplitDivisor(std::int32_t splits) {
    static constexpr std::array<std::int32_t, 7> kDivisors{16, 20, 24, 26, 28, 30, 32};
    return splits >= 1 && splits <= 7 ? kDivisors[static_cast<std::size_t>(splits - 1)] : 0;
}

void BossController_Division::OnStart() {
    SetCollider(false);
    if (const auto* entry = FinishControllerV2::LevelBossEntry()) m_DivisionCount = entry->m_DivisionCount;
    // Has to be worked out before CreateChildBoss counts the splits down: 3 splits make 1 + 2 x 3
    // = 7 blobs.
    m_DividedBossCount = 2 * m_DivisionCount + 1;
    if (m_FirstChildBoss) m_FirstChildBoss->SetCollider(false);
}

// With 2400 health and 3 splits a unit is 2400 / 24 = 100, so the first blob, at factor 8, gets
// 800. The integer division rounds down.
void BossController_Division::CalculateHealth(std::int32_t _division) {
    if (const std::int32_t divisor = SplitDivisor(_division); divisor > 0) m_DivisionValue = m_BossMaxHealth / divisor;
}

void BossController_Division::BossSpawn() {
    BossController::BossSpawn();
    BossChildDivisionScript* first = m_FirstChildBoss.Get();
    if (!first) return;
    if (first->m_BossAnimator) first->m_BossAnimator->SetTrigger("Scream");
    first->SetHealth(GetDivisionHealth(first->m_DivisionFactor));
}

void BossController_Division::StartFight() {
    // Takes back the aim point that BossSpawn added, since the boss itself takes no damage here.
    if (FinishControllerV2* finish = Finish()) std::erase(finish->m_EnemyTransformList, m_AimPoint);
    BossChildDivisionScript* first = m_FirstChildBoss.Get();
    if (!first) return;
    first->m_BossDivison = this;
    first->m_AnimationSpeed = m_BossAnimationSpeed;
    first->m_TargetWalk = m_BossWalktoPoint;
    first->m_Speed = m_BossSpeed;
    first->StartMove();
    first->SetCollider(true);
    if (first->m_UIObject) first->m_UIObject->SetActive(true);
}

// Empty on purpose of the rules above: a hit on the boss itself must not reach the base class,
// which would end the fight at zero health.
void BossController_Division::Damage(std::int32_t) {}

void BossController_Division::DecreaseHealth(std::int32_t _damage) {
    // Only the blobs' deaths end this fight: the boss's own health is a tally for the bar.
    m_BossHealth -= _damage;
    if (UI::BossUIController* ui = UI::BossUIController::Current()) ui->SetCurrentHealth(static_cast<float>(m_BossHealth));
}

void BossController_Division::CreateChildBoss(BossChildDivisionScript* _parentBoss, float _scale) {
    if (!_parentBoss || m_DivisionCount <= 0) return;
    --m_DivisionCount;
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    const int a = random.Range(2, 4);
    const int b = random.Range(4, 8);
    const glm::vec3 parent = _parentBoss->GetTransform().LocalPosition();
    const std::array<glm::vec3, 2> offsets{glm::vec3(1.0f, 0.0f, static_cast<float>(a)),
                                           glm::vec3(-1.0f, 0.0f, static_cast<float>(b))};
    for (const glm::vec3& offset : offsets) {
        Engine::SceneObject* instance =
            Engine::Instantiate(GetWorld(), m_RefChildBoss, m_CreatePoint ? &m_CreatePoint->GetTransform() : nullptr);
        auto* blob = instance ? instance->GetComponent<BossChildDivisionScript>() : nullptr;
        if (!blob) continue;
        Engine::Transform& transform = instance->GetTransform();
        transform.SetLocalPosition({parent.x + offset.x, transform.LocalPosition().y, parent.z + offset.z});
        transform.SetLocalScale(glm::vec3(_scale));
        blob->m_BossDivison = this;
        // Halves from 8 to 4, 2 and 1, the steps SplitDivisor's sums are built on.
        blob->m_DivisionFactor = _parentBoss->m_DivisionFactor / 2;
        blob->SetHealth(GetDivisionHealth(blob->m_DivisionFactor));
        blob->m_TargetWalk = m_BossWalktoPoint;
        blob->m_Speed = m_BossSpeed;
        blob->m_AnimationSpeed = m_BossAnimationSpeed;
        if (blob->m_UIObject) blob->m_UIObject->SetActive(true);
        blob->SetCollider(true);
        blob->StartMove();
        SetColor(blob);
        m_ChildBoss.emplace_back(blob);
    }
}

void BossController_Division::SetColor(BossChildDivisionScript* _bossChild) {
    if (_bossChild && _bossChild->m_Renderer)
        if (Engine::Material* material = _bossChild->m_Renderer->Material())
            material->SetMainColor(SourceGradient.Evaluate(m_GradientTime));
    // Moves on by one blob's share of the gradient, so with 7 blobs successive calls are 1/7
    // apart.
    m_GradientTime += 1.0f / static_cast<float>(m_DividedBossCount);
}

void BossController_Division::CheckFinish() {
    if (m_DividedBossCounter < m_DividedBossCount) return;
    // Set first because CheckBonusFinish words its log by it; the base Damage, which normally sets
    // it, never runs here.
    m_isBossDead = true;
    CheckBonusFinish();
    if (FinishControllerV2* finish = Finish()) finish->ChestOpen();
}

void BossController_Division::StopAllChildBoss() {
    for (const auto& blob : m_ChildBoss) {
        if (!blob) continue;
        blob->m_isChildBossDead = true;
        if (blob->m_BossAnimator) blob->m_BossAnimator->SetTrigger("Victory");
    }
}

}  // namespace Tarnel::Game
