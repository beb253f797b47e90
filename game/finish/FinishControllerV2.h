#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/core/singleton/SingletonComponent.h"
#include "game/data/remote/BossEntry.h"

namespace Tarnel::Game {

class BossController;
class SoloLevelController;
class WeaponController2;

// The boss finish at the end of a level's track: a roster of bosses, one per finish type, the
// reward case beyond them and the finish's cameras. At level start it reads the level's remote
// boss entry; when the runner crosses the "Finish" trigger it stops the runner, sizes the boss
// from the weapon statistics and spawns it, and keeps every weapon aimed at the closest enemy.
class FinishControllerV2 : public Core::Utilities::SingletonComponent<FinishControllerV2> {
public:
    std::vector<Engine::Handle<BossController>> m_Boss;  // indexed by finish type (0..7)
    Engine::Handle<SoloLevelController> m_SoloLevelController;
    Engine::Handle<Engine::SceneObject> m_Case;
    Engine::Handle<Engine::SceneObject> m_BossContainer;  // moved along z behind a solo run
    // 0: the boss reached the character; 1: the case; 2 + t: the fight camera of finish type t.
    std::vector<Engine::Handle<Engine::VirtualCamera>> m_BossCameras;
    Engine::Handle<Engine::FeedbackSequence> m_FinishFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_CaseOpenFeedback;
    // Aim points of the fight's enemies: bosses add theirs at spawn, minions while they live.
    std::vector<Engine::Handle<Engine::SceneObject>> m_EnemyTransformList;
    bool m_isFinish = false;  // set by the boss's spawn; weapons are re-aimed every frame while set
    Engine::Handle<WeaponController2> m_WeaponController;
    std::int32_t m_CurrentFinishType = 0;
    float m_CasePosition = 0.0f;  // the case's local z
    bool m_isFinishInteraction = false;  // the finish has started; later crossings are ignored
    // Where the tap variant centres the runner's movement container (local): a runner whose
    // container rests on the road takes y 0.
    glm::vec3 m_CentrePosition{0.0f, 1.25f, 0.0f};

    // Index of the level's boss entry: level index mod the number of entries (the level index
    // itself when there are none).
    static std::int32_t GetLoopBossLevel();
    // How many times the boss list has been passed: level index div the number of entries.
    static std::int32_t GetLoopLevelIndex();
    // The level's boss entry; null when the remote list is empty.
    static const Data::Remote::BossEntry* LevelBossEntry();
    // The finish's coin reward: trunc(entry coins x the loop's multiplier). Past the end of the
    // multiplier list the last multiplier holds (1 with no list, 0 without an entry).
    static std::int32_t LevelCoinReward();

    void Finish();
    Engine::VirtualCamera* GetCamera(std::int32_t finishType) const;
    void SetBossPosition(float posZ);
    void SetCasePosition(float distance);
    void SetBossData(std::int32_t index);
    std::int32_t CalculateBossHealth(std::int32_t index) const;
    Engine::SceneObject* GetClosestEnemy() const;
    void ChestOpen();
    void DiedCam();
    Engine::Routine LerpPosition(float duration);
    // The roster's boss for the finish type, null when the roster has none there.
    BossController* RosterBoss(std::int32_t finishType) const;

    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(FinishControllerV2, (Engine::Component),
                         (m_Boss, m_SoloLevelController, m_Case, m_BossContainer, m_BossCameras, m_FinishFeedbacks,
                          m_CaseOpenFeedback, m_EnemyTransformList, m_isFinish, m_WeaponController,
                          m_CurrentFinishType, m_CasePosition, m_isFinishInteraction, m_CentrePosition),
                         (), ())

private:
    void PrepareFinishType(const Data::Remote::BossEntry& entry);
    void SpawnRosterBoss(const Data::Remote::BossEntry& entry);
    // A finish that cannot be fought (no boss entry, no boss for its type): logged with the
    // scene and what is missing, and the level completes instead of waiting forever.
    void GiveUp(const std::string& missing);
};

}  // namespace Tarnel::Game
