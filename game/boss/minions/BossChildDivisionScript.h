#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/TemplateRef.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/weapons/IDamagable.h"

namespace Tarnel::Game {

class BossController_Division;

// A blob of the dividing boss: it runs at the character showing its health; shot down, it swells
// for a moment and, while its factor is above 1, splits into two blobs of half its factor.
class BossChildDivisionScript : public Engine::Component, public IDamagable {
public:
    float m_Speed = 1.0f;  // units a second
    float m_AnimationSpeed = 1.0f;
    std::int32_t m_BossMaxHealth = 100;
    std::int32_t m_BossHealth = 0;
    Engine::Handle<Engine::SceneObject> m_TargetWalk;
    Engine::Handle<Engine::Animator> m_BossAnimator;
    Engine::Handle<Engine::SceneObject> m_AimPoint;
    Engine::Handle<Engine::SceneObject> m_MeshScale;  // swells on death
    Engine::Handle<BossController_Division> m_BossDivison;
    Engine::Handle<Engine::TextLabel> m_HealthText;
    Engine::Handle<Engine::Slider> m_HealthSlider;
    Engine::Handle<Engine::SceneObject> m_UIObject;  // the health display
    Engine::TemplateRef m_BloodExplosionParticle;
    Engine::Handle<Engine::Renderer> m_Renderer;
    std::vector<Engine::Handle<Engine::Collider>> m_Colliders;
    bool m_isChildBossDead = false;  // dead or stopped
    std::int32_t m_DivisionFactor = 8;  // size class; halves at each split
    Engine::Handle<Engine::FeedbackSequence> m_BossSpawned;
    Engine::Handle<Engine::FeedbackSequence> m_BossDiedFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_InteractionFeedback;

    void Damage(std::int32_t _amount) override;
    virtual void SetCollider(bool _isOpen);
    void StartMove();
    // Maximum and current health, and the bar, at `health`.
    void SetHealth(std::int32_t health);

    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(BossChildDivisionScript, (Engine::Component),
                         (m_Speed, m_AnimationSpeed, m_BossMaxHealth, m_BossHealth, m_TargetWalk, m_BossAnimator,
                          m_AimPoint, m_MeshScale, m_BossDivison, m_HealthText, m_HealthSlider, m_UIObject,
                          m_BloodExplosionParticle, m_Renderer, m_Colliders, m_isChildBossDead, m_DivisionFactor,
                          m_BossSpawned, m_BossDiedFeedback, m_InteractionFeedback),
                         (), ())

private:
    Engine::Routine Run();
    Engine::Routine Swell();
};

}  // namespace Tarnel::Game
