/*
 * Adds a shield that goes up at set health percentages. SetPercent loads the thresholds, and
 * Damage starts Shield for each one the health has dropped below. While m_isShieldOpen is set,
 * hits return before the base class and cost no health, and m_isBossStoped holds the clock of the
 * base class's Walk. OnFrame times the markers shown for blocked hits.
 */
#include "game/boss/BossController_Shield.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "game/finish/FinishControllerV2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Shield)

namespace Tarnel::Game {

namespace {
constexpr float kMissMarkerLife = 1.0f;  // a marker a second keeps the shield's hits readable
}

void BossController_Shield::SetPercent(std::int32_t count) {
    const auto* entry = FinishControllerV2::LevelBossEntry();
    if (!entry) return;
    const auto& list = entry->m_ShieldOpenPercentList;
    // Negative counts become 0 before the cast, which would make them huge, and the list's size is
    // the upper limit: a count of 5 with 3 entries takes 3.
    const auto n = std::min(static_cast<std::size_t>(std::max(count, 0)), list.size());
    for (std::size_t i = 0; i < n; ++i) m_PercentList.push_back({list[i], false});
}

void BossController_Shield::OnFrame() {
    BossController::OnFrame();
    if (m_timer <= 1.0f) {
        m_timer += Engine::Runtime::Get().GetTime().Delta();
        m_isMissUICreatable = false;
    } else {
        m_isMissUICreatable = true;
    }
}

void BossController_Shield::Damage(std::int32_t _damage) {
    if (m_isShieldOpen) {
        SetAnimationTrigger("HitBlock");
        if (m_isMissUICreatable && m_MissUI.IsSet()) {
            Engine::SceneObject* miss =
                Engine::Instantiate(GetWorld(), m_MissUI, m_MissPoint ? &m_MissPoint->GetTransform() : &GetTransform());
            if (miss) miss->GetWorld().Destroy(*miss, kMissMarkerLife);
            // Restarts the wait, and OnFrame allows no new marker until more than a second has
            // built up.
            m_timer = 0.0f;
        }
        return;
    }
    BossController::Damage(_damage);
    const float percent = HealthPercent();
    for (ShieldPercent& threshold : m_PercentList) {
        if (threshold.m_isCrash || !(static_cast<float>(threshold.m_Percent) > percent)) continue;
        StartRoutine(Shield(true, m_ShieldTime));
        threshold.m_isCrash = true;
    }
}

// Sets both flags together, waits, then flips them, so a raised shield comes down by itself and
// the walk goes on from where it paused.
Engine::Routine BossController_Shield::Shield(bool raise, float time) {
    SetAnimationTrigger("Block");
    m_isShieldOpen = m_isBossStoped = raise;
    co_await Engine::WaitSeconds{time};
    m_isShieldOpen = m_isBossStoped = !raise;
    SetAnimationTrigger("Moving");
}

}  // namespace Tarnel::Game
