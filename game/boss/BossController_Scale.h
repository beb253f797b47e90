#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/TextLabel.h"
#include "game/boss/BossController.h"

namespace Tarnel::Game {

// The scaling boss: it starts at its largest and shrinks towards its smallest as its health
// drops; its label shows the scale ("x2.5").
class BossController_Scale : public BossController {
public:
    Engine::Handle<Engine::SceneObject> m_MeshScale;
    glm::vec2 m_ScaleVector{1.0f, 1.0f};  // x: smallest scale, y: largest
    Engine::Handle<Engine::TextLabel> m_ScaleText;
    Engine::Handle<Engine::ParticleEmitter> m_Particle;
    Engine::Handle<Engine::FeedbackSequence> m_InteractionFeedback;
    float timeElapsed = 0.0f;
    float lerpDuration = 0.0f;

    // The scale for the current health: from the largest at full health to the smallest at none.
    float TargetScale() const;

    void OnStart() override;
    void OnFrame() override;
    void SetBossColor(Engine::Color _color) override;
    void Damage(std::int32_t _damage) override;

    BOOST_DESCRIBE_CLASS(BossController_Scale, (BossController),
                         (m_MeshScale, m_ScaleVector, m_ScaleText, m_Particle, m_InteractionFeedback, timeElapsed,
                          lerpDuration),
                         (), ())

private:
    Engine::Routine ScaleTo(float scale, float duration);
    Engine::RoutineId m_scaling = 0;
};

}  // namespace Tarnel::Game
