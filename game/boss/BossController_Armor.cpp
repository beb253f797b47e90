/*
 * Adds falling plates to the common boss. Each hit first goes through BossController::Damage, then
 * the health left is compared with every plate's threshold, and the plates passed are handed to
 * physics and moved from the boss to the level.
 */
#include "game/boss/BossController_Armor.h"

#include "engine/loop/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/flow/level/LevelManager.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Armor)

namespace Tarnel::Game {

namespace {
constexpr float kShedImpulse = 15.0f;
constexpr float kShedSideways = 0.15f;
}  // namespace

void BossController_Armor::Damage(std::int32_t _damage) {
    BossController::Damage(_damage);
    // Drawn once per hit, so plates shed together fly the same way, at most 2.25 sideways against
    // 15 up.
    const float r = Engine::Runtime::Get().GetRandom().Range(-kShedSideways, kShedSideways);
    const float percent = HealthPercent();
    auto* level = Managers::LevelManager::Instance();
    for (ArmorPiece& piece : m_ArmorPieces) {
        // The comparison is strict: a plate at 50 stays on at exactly 50 percent. One hit from 80
        // to 40 percent sheds the plates at 70 and 50 together.
        if (piece.m_isCrash || !(static_cast<float>(piece.m_Percent) > percent)) continue;
        piece.m_isCrash = true;
        Engine::SceneObject* plate = piece.m_Piece.Get();
        if (!plate) continue;
        if (auto* body = plate->GetComponent<Engine::RigidBody>()) {
            body->m_IsKinematic = false;
            body->AddForce({kShedImpulse * r, kShedImpulse, 0.0f}, Engine::ForceMode::Impulse);
        }
        if (auto* collider = plate->GetComponent<Engine::Collider>()) collider->SetEnabled(true);
        plate->GetTransform().SetParent(level ? &level->GetTransform() : nullptr, true);
    }
}

}  // namespace Tarnel::Game
