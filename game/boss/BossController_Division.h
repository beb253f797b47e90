#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/data/TemplateRef.h"
#include "game/boss/BossController.h"

namespace Tarnel::Game {

class BossChildDivisionScript;

// The dividing boss: a blob that runs at the character and splits into two smaller blobs each
// time one dies, m_DivisionCount times in all. The fight is won when 2 x splits + 1 blobs have
// died; a blob reaching the character ends it as an arrival does.
class BossController_Division : public BossController {
public:
    // The split divisor for 1 to 7 splits: the sum of the division factors of every blob of such
    // a fight when the first blob has factor 8, so the blobs' healths add up to the boss's.
    static std::int32_t SplitDivisor(std::int32_t splits);

    Engine::Handle<Engine::SceneObject> m_MeshScale;
    Engine::Handle<Engine::SceneObject> m_CreatePoint;  // parent of new blobs
    Engine::TemplateRef m_RefChildBoss;
    Engine::Handle<BossChildDivisionScript> m_FirstChildBoss;
    std::vector<Engine::Handle<BossChildDivisionScript>> m_ChildBoss;  // split blobs still alive
    Engine::Gradient SourceGradient;
    float m_GradientTime = 0.0f;
    std::int32_t m_DivisionCount = 3;  // splits left
    std::int32_t m_DivisionValue = 0;  // health per unit of division factor
    float m_BossAnimationSpeed = 0.0f;
    std::int32_t m_DividedBossCount = 0;  // blobs that must die: 2 x splits + 1
    std::int32_t m_DividedBossCounter = 0;

    void OnStart() override;
    void CalculateHealth(std::int32_t _division);
    std::int32_t GetDivisionHealth(std::int32_t _factor) const { return _factor * m_DivisionValue; }
    void BossSpawn() override;
    void StartFight() override;
    void Damage(std::int32_t _damage) override;
    void DecreaseHealth(std::int32_t _damage);
    void CreateChildBoss(BossChildDivisionScript* _parentBoss, float _scale);
    void SetColor(BossChildDivisionScript* _bossChild);
    void CheckFinish();
    void StopAllChildBoss();

    BOOST_DESCRIBE_CLASS(BossController_Division, (BossController),
                         (m_MeshScale, m_CreatePoint, m_RefChildBoss, m_FirstChildBoss, m_ChildBoss, SourceGradient,
                          m_GradientTime, m_DivisionCount, m_DivisionValue, m_BossAnimationSpeed, m_DividedBossCount,
                          m_DividedBossCounter),
                         (), ())
};

}  // namespace Tarnel::Game
