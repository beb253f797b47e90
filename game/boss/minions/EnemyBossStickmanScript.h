#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/runner/interactables/Interactable.h"
#include "game/weapons/IDamagable.h"

namespace Tarnel::Game {
class BossController_Spawner;
}

// A stickman of the spawner boss's waves: it runs at the character over m_Speed seconds showing
// its health; shot down, it leaves the wave; reaching the character, it ends the fight.
class EnemyBossStickmanScript : public Tarnel::RunnerGenerator::Interactable, public IDamagable {
public:
    float m_Speed = 0.0f;  // seconds of its run
    float m_AnimRunSpeed = 0.0f;
    std::int32_t m_BossMaxHealth = 100;
    std::int32_t m_BossHealth = 0;
    Engine::Handle<Engine::SceneObject> m_AimPoint;
    Engine::Handle<Engine::SceneObject> m_TargetWalk;  // the weapon controller it runs to
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Engine::Renderer> m_Renderer;  // takes the wave colour
    Engine::Handle<Engine::TextLabel> m_HealthText;
    Engine::Handle<Engine::Slider> m_HealthSlider;
    bool m_isBreak = false;  // dead or stopped
    Engine::Handle<Tarnel::Game::BossController_Spawner> m_Boss;
    Engine::Handle<Engine::FeedbackSequence> m_BreakFeedback;

    void StartMove();
    // Stops it where it stands, cheering: another stickman has reached the character.
    void Stop();
    void Damage(std::int32_t _amount) override;
    virtual void SetMaxHealth(std::int32_t _health);
    virtual void SetAnimationTrigger(const std::string& _trigger);

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(EnemyBossStickmanScript, (Tarnel::RunnerGenerator::Interactable),
                         (m_Speed, m_AnimRunSpeed, m_BossMaxHealth, m_BossHealth, m_AimPoint, m_TargetWalk, m_Animator,
                          m_Renderer, m_HealthText, m_HealthSlider, m_isBreak, m_Boss, m_BreakFeedback),
                         (), ())

private:
    Engine::Routine Run();
};
