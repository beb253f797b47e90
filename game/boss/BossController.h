#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/FieldNote.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "game/weapons/IDamagable.h"

namespace Tarnel::Game {

class FinishControllerV2;
class WeaponController2;

// The enemy of the boss finish: it drops in, screams, walks to the character over m_BossSpeed
// seconds and takes the bullets' damage. It dies (the case opens) or reaches the character (all
// weapons fall); either way the fight ends with the level's coin reward and, 4 s later, the
// level's end. Each finish type uses a variant.
class BossController : public Engine::Component, public IDamagable {
public:
    float m_BossSpeed = 1.0f;  // seconds of the walk to the character
    std::int32_t m_BossMaxHealth = 100;
    std::int32_t m_BossHealth = 0;
    Engine::AnimationCurve m_PosCurveX;  // sideways offset of the walk in the swipe variant
    Engine::Handle<Engine::SceneObject> m_AimPoint;
    Engine::Handle<Engine::SceneObject> m_BossWalktoPoint;
    Engine::Handle<Engine::Animator> m_BossAnimator;  // may be unset
    std::vector<Engine::Handle<Engine::Renderer>> m_Renderers;
    std::vector<Engine::Handle<Engine::Collider>> m_Colliders;  // off until the boss is ready to fight
    bool m_isBossDead = false;
    bool m_isBossStoped = false;  // the walk's clock is paused
    Engine::Handle<Engine::FeedbackSequence> m_BossSpawned;
    Engine::Handle<Engine::FeedbackSequence> m_BossDiedFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_HitFlash;
    ENGINE_NOTE(BossController, m_HitFlash, "played at every hit that lands: the body flashes", "")
    glm::vec3 _TempPosition{0.0f};
    glm::vec3 m_oldPos{0.0f};
    glm::vec3 m_newPos{0.0f};

    // The remote switch between the swipe and the tap variant of the finish.
    static bool m_isBossSwipe();

    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    virtual void SetBossColor(Engine::Color _color);
    virtual void SetCollider(bool _isOpen);
    virtual void SetMaxHealth(std::int32_t _health);
    // The end of the fight, on death and on arrival alike.
    virtual void CheckBonusFinish();
    void Damage(std::int32_t _damage) override;
    virtual void ChestSpawn();
    virtual void SetAnimationTrigger(const std::string& _trigger);
    virtual void BossSpawn();
    virtual void StartFight();

    BOOST_DESCRIBE_CLASS(BossController, (Engine::Component),
                         (m_BossSpeed, m_BossMaxHealth, m_BossHealth, m_PosCurveX, m_AimPoint, m_BossWalktoPoint,
                          m_BossAnimator, m_Renderers, m_Colliders, m_isBossDead, m_isBossStoped, m_BossSpawned,
                          m_BossDiedFeedback, m_HitFlash, _TempPosition, m_oldPos, m_newPos),
                         (), ())

protected:
    static FinishControllerV2* Finish();
    static WeaponController2* RunnerWeapons();
    static float EntryAnimatorSpeed();
    // The health left in percent of the maximum.
    float HealthPercent() const;
    // Steps 1 and 2 of every spawn: the drop with the interface shown, the fall and the scream.
    Engine::Routine Drop();
    // The walk to `target` over `duration` seconds; the arrival ends the fight.
    Engine::Routine Walk(glm::vec3 target, float duration);
    void SetBodyKinematic(bool kinematic);
    static void SetWeaponAnimator(bool enabled);
    void TurnTowardsWalk();

private:
    Engine::Routine SpawnRoutine();
};

}  // namespace Tarnel::Game
