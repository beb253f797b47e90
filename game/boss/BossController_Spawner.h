#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/data/TemplateRef.h"
#include "game/boss/BossController.h"
#include "game/data/remote/BossWave.h"

class EnemyBossStickmanScript;

namespace Tarnel::Game {

// The spawner boss: it stays back and throws out waves of stickmen that run at the character,
// the last wave of its boss entry first. The fight is won when its first wave is down; a
// stickman that reaches the character ends it as an arrival does.
class BossController_Spawner : public BossController {
public:
    std::vector<Engine::Handle<Engine::SceneObject>> m_SpawnPoint;  // in order
    std::vector<Engine::Handle<EnemyBossStickmanScript>> m_Stickmans;  // the living stickmen of the wave
    Engine::TemplateRef m_RefStickman;
    std::int32_t m_WaveCount = 1;  // waves left
    Engine::Gradient SourceGradient;
    float m_GradientTime = 0.0f;
    bool m_AllStickmanDead = false;  // a designer flag: when set, the boss walks after its waves

    void BossSpawn() override;
    void DelaySpawnerStickman(float _delay);
    void CheckStickmanCount();
    void StopAllStickman();
    std::int32_t CalculateStickmanHealth(std::int32_t _stickmanCount) const;
    void SetColor();

    BOOST_DESCRIBE_CLASS(BossController_Spawner, (BossController),
                         (m_SpawnPoint, m_Stickmans, m_RefStickman, m_WaveCount, SourceGradient, m_GradientTime,
                          m_AllStickmanDead),
                         (), ())

private:
    Engine::Routine SpawnerRoutine();
    void SpawnWave(std::int32_t count);
    // The boss entry's wave now being fought (m_WaveCount - 1), null past the list.
    const Data::Remote::BossWave* CurrentWave() const;
};

}  // namespace Tarnel::Game
