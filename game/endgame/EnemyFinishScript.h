#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "game/obstacles/Obstacle.h"

class WallScript;

namespace Tarnel::RunnerGenerator {

// An enemy of the solo run. Bullets wear its health down and it falls, fading to its dead look;
// when a carried weapon reaches it, the run ends there: the finish coins are paid, the runner
// stops, the weapons fall and the level ends a second later.
class EnemyFinishScript : public Obstacle {
public:
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::Renderer> m_Renderer;
    Engine::Handle<Engine::Material> m_DiedMaterial;
    Engine::Handle<Engine::FeedbackSequence> m_DamagedFeedback;
    std::int32_t m_MaxHealth = 0;
    std::int32_t m_Health = 0;
    float m_CalculateHealth = 0.0f;
    Engine::Handle<WallScript> m_WallScript;  // the multiplier wall behind this enemy
    std::int32_t m_DecreaseValue = 0;

    void SetHealth(float _health);
    void OnInteraction(Engine::Collider& _collider) override;
    void HitDamage(float _damage);
    void Break() override;

    BOOST_DESCRIBE_CLASS(EnemyFinishScript, (Obstacle),
                         (m_Animator, m_Renderer, m_DiedMaterial, m_DamagedFeedback, m_MaxHealth, m_Health,
                          m_CalculateHealth, m_WallScript, m_DecreaseValue),
                         (), ())

private:
    void EndRun();
    Engine::Routine FadeTo(Engine::Color end, float duration);
};

}  // namespace Tarnel::RunnerGenerator
