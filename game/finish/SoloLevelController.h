#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

class WallScript;

namespace Tarnel::Game {

class FinishControllerV2;

// The solo run some levels put before the boss: a row of enemies, each followed by a multiplier
// wall, that the runner walks through at a fixed speed while its weapons fire at a boosted rate.
// The boss waits behind the last wall.
class SoloLevelController : public Engine::Component {
public:
    float m_EnemyDistance = 2.0f;  // from an enemy to the wall after it, and from that wall to the next enemy
    float m_WeaponSpeed = 10.0f;   // the runner's follower speed during the run
    std::int32_t m_EnemyCount = 50;
    Engine::Handle<FinishControllerV2> m_FinishController;
    Engine::TemplateRef m_EnemyPrefab;  // carries EnemyFinishScript
    Engine::TemplateRef m_WallPrefab;   // carries WallScript
    Engine::Handle<Engine::SceneObject> m_EnemyContainer;
    Engine::Handle<Engine::SceneObject> m_WallContainer;
    std::vector<Engine::Handle<Engine::SceneObject>> m_EnemyList;  // in creation order
    float m_MaxHealth = 0.0f;
    float m_tempFireRate = 0.0f;  // the fire rate before the run's boost, restored by the boss fight
    Engine::Handle<WallScript> m_WallScript;
    Engine::Gradient SourceGradient;  // wall colours from first to last
    float m_GradientTime = 0.0f;

    void CreateSoloLevelEnemy(std::int32_t enemyCount);
    void SoloLevelFinish();
    void SetHealthEnemies();
    Engine::SceneObject* CreateEnemy();

    void OnStart() override;

    BOOST_DESCRIBE_CLASS(SoloLevelController, (Engine::Component),
                         (m_EnemyDistance, m_WeaponSpeed, m_EnemyCount, m_FinishController, m_EnemyPrefab, m_WallPrefab,
                          m_EnemyContainer, m_WallContainer, m_EnemyList, m_MaxHealth, m_tempFireRate, m_WallScript,
                          SourceGradient, m_GradientTime),
                         (), ())
};

}  // namespace Tarnel::Game
