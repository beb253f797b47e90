/*
 * Builds one particle burst for a hit. An unset template, a missing aim point or a failed
 * instantiation ends the call quietly with no effect shown.
 */
#include "game/boss/HitEffect.h"

#include "engine/data/Instantiate.h"
#include "engine/object/World.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/flow/level/LevelManager.h"

namespace Tarnel::Game {

namespace {
constexpr float kEffectLife = 2.0f;
}

void HitEffect::Spawn(const Engine::TemplateRef& effect, Engine::SceneObject* aimPoint, const Engine::Color& color) {
    if (!effect.IsSet() || !aimPoint) return;
    Engine::SceneObject* burst = Engine::Instantiate(aimPoint->GetWorld(), effect, &aimPoint->GetTransform());
    if (!burst) return;
    // Must be done while the burst is still a child of the aim point; after the move to the level,
    // zero would mean the level's origin.
    burst->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    auto* level = Managers::LevelManager::Instance();
    burst->GetTransform().SetParent(level ? &level->GetTransform() : nullptr, true);
    for (Engine::ParticleEmitter* emitter : burst->GetComponentsInChildren<Engine::ParticleEmitter>())
        emitter->m_StartColor = color;
    burst->GetWorld().Destroy(*burst, kEffectLife);
}

}  // namespace Tarnel::Game
