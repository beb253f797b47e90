/*
 * Adds a splash and bursting parts to the common boss. Damage lets the base class take the health
 * first, then works on the percentage left, so one strong hit can burst several parts.
 */
#include "game/boss/BossController_Blob.h"

#include "engine/reflect/Registration.h"
#include "game/boss/HitEffect.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Blob)

namespace Tarnel::Game {

void BossController_Blob::BossSpawn() {
    BossController::BossSpawn();
    SetAnimationTrigger("Scream");
}

void BossController_Blob::Damage(std::int32_t _damage) {
    BossController::Damage(_damage);
    const Engine::Renderer* first = m_Renderers.empty() ? nullptr : m_Renderers.front().Get();
    const Engine::Material* material = first ? first->SharedMaterial() : nullptr;
    // The splash takes the colour of the first renderer's material, or white when there is none.
    HitEffect::Spawn(m_BloodExplosionParticle, m_AimPoint.Get(), material ? material->MainColor() : Engine::Color::White());
    const float percent = HealthPercent();
    for (Bodies& body : m_Bodies) {
        if (body.m_isCrash || !(static_cast<float>(body.m_Percent) > percent)) continue;
        if (body.m_Piece)
            if (auto* renderer = body.m_Piece->GetComponent<Engine::Renderer>()) renderer->SetEnabled(false);
        SetAnimationTrigger(body.m_AnimName);
        // Marked even if the part has no object or renderer, so its trigger fires for one hit
        // only.
        body.m_isCrash = true;
    }
}

}  // namespace Tarnel::Game
