#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../obstacles/LevelFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/boss/BossController_Division.h"
#include "game/boss/BossController_Normal.h"
#include "game/boss/BossController_Scale.h"
#include "game/boss/BossController_Shield.h"
#include "game/boss/BossController_Spawner.h"
#include "game/boss/BossUIController.h"
#include "game/boss/minions/BossChildDivisionScript.h"
#include "game/boss/minions/EnemyBossStickmanScript.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/finish/FinishControllerV2.h"
#include "engine/input/InputEvent.h"
#include "engine/loop/Runtime.h"
#include "game/finish/FinishTapTapController.h"
#include "game/finish/SoloLevelController.h"
#include "game/obstacles/kinds/WallScript.h"
#include "game/runner/interactables/InteractionController.h"
#include "game/ui/screens/GameScreen.h"
#include "game/endgame/EnemyFinishScript.h"
#include "game/weapons/BaseWeapon.h"

namespace {

using namespace Tarnel::Game;
using Tarnel::Data::Remote::BossEntry;
using Tarnel::Data::Remote::FinishType;
using Tarnel::Managers::GameManager;
using State = GameManager::State;

Tarnel::Data::Remote::BossData& Bosses() { return Tarnel::Data::Remote::RemoteVariables::Instance()->m_BossData; }

// A level at its boss finish: the runner carries `weapons` weapons, the remote boss list holds
// the given entries, the game screen has its boss bar, and the finish's roster holds a boss of
// the kind each test asks for.
class BossFight {
public:
    explicit BossFight(std::vector<BossEntry> entries, int weapons = 3) {
        Bosses().m_Datas = std::move(entries);
        Bosses().m_LevelLoopMultiplyCoin = {1.0f, 2.0f};
        Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_CurrentLevelIndex = 0;
        for (int i = 0; i < weapons; ++i) {
            auto& weapon = m_level.World().Create("Gun").AddComponent<BaseWeapon>();
            Weapons().m_Weapons.emplace_back(&weapon);
        }
        Engine::SceneObject& screenObject = m_level.World().Create("GameScreen");
        m_level.World().Create("Panel", &screenObject.GetTransform());
        auto& screen = screenObject.AddComponent<Tarnel::UI::GameScreen>();
        m_ui = &screenObject.AddComponent<Tarnel::UI::BossUIController>();
        m_ui->m_HealthBar = &m_level.World().Create("Bar").AddComponent<Engine::Slider>();
        m_ui->m_HealthText = &m_level.World().Create("Label").AddComponent<Engine::TextLabel>();
        m_ui->m_Container = &m_level.World().Create("BossUI");
        screen.m_BossUIController = m_ui;

        Engine::SceneObject& finishObject = m_level.World().Create("Finish");
        m_finish = &finishObject.AddComponent<FinishControllerV2>();
        m_finish->m_BossContainer = &m_level.World().Create("Bosses", &finishObject.GetTransform());
        m_finish->m_Case = &m_level.World().Create("Case", &finishObject.GetTransform());
        m_finish->m_Boss.resize(8);
        m_level.World().Frames(1);
    }

    template <class T>
    T& Roster(int index) {
        Engine::SceneObject& object = m_level.World().Create("Boss", &m_finish->m_BossContainer->GetTransform());
        object.SetActive(false);
        T& boss = object.AddComponent<T>();
        m_finish->m_Boss[static_cast<std::size_t>(index)] = &boss;
        return boss;
    }

    Testing::LevelFixture& Level() { return m_level; }
    FinishControllerV2& Finish() { return *m_finish; }
    Tarnel::UI::BossUIController& Ui() { return *m_ui; }
    WeaponController2& Weapons() { return *m_level.Runner().m_WeaponController2; }
    std::string BarLabel() const { return m_ui->m_HealthText->Text(); }

private:
    Testing::LevelFixture m_level;
    Tarnel::UI::BossUIController* m_ui = nullptr;
    FinishControllerV2* m_finish = nullptr;
};

BossEntry Entry(FinishType type, float healthMultiply = 1.0f, float bossSpeed = 6.0f) {
    BossEntry entry;
    entry.m_FinishType = type;
    entry.m_HealthMultiply = healthMultiply;
    entry.m_BossSpeed = bossSpeed;
    entry.m_CoinValue = 50.0f;
    return entry;
}

struct LoopCase {
    const char* name;
    int levelIndex;
    int entries;
    int bossLevel;
    int loopIndex;
    int coins;  // 50 coins an entry, multipliers {1, 2}
};

// The boss entry repeats with the list's length; the coin multiplier of a loop past the tuned
// ones stays at the last multiplier instead of reading past the list.
TEST(BossFinish, LoopIndicesPickTheEntryAndTheCoinMultiplier) {
    const std::vector<LoopCase> cases{{"FirstLevel", 0, 10, 0, 0, 50},   {"Level24Of10", 23, 10, 3, 2, 100},
                                      {"SecondLoop", 12, 10, 2, 1, 100}, {"Level16Of5", 15, 5, 0, 3, 100},
                                      {"NoEntries", 7, 0, 7, 0, 0}};
    for (const LoopCase& row : cases) {
        SCOPED_TRACE(row.name);
        BossFight fight(std::vector<BossEntry>(static_cast<std::size_t>(row.entries), Entry(FinishType::Finish_1)));
        Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_CurrentLevelIndex = row.levelIndex;
        EXPECT_EQ(FinishControllerV2::GetLoopBossLevel(), row.bossLevel);
        EXPECT_EQ(FinishControllerV2::GetLoopLevelIndex(), row.loopIndex);
        EXPECT_EQ(FinishControllerV2::LevelCoinReward(), row.coins);
    }
}

// trunc(damage x fire rate x walk seconds x weapons x multiplier), in single precision; a boss
// that would come out with no health (no weapon carried) still has 1.
TEST(BossFinish, HealthIsSizedFromTheWeaponsAndIsAtLeastOne) {
    struct Row {
        const char* name;
        float damage, fireRate;
        int weapons;
        float multiply;
        int health;
    };
    for (const Row& row : {Row{"ThreeWeapons", 2.0f, 1.5f, 3, 1.25f, 67}, Row{"Truncated", 1.1f, 1.3f, 1, 1.0f, 8},
                           Row{"NoWeapon", 3.0f, 2.0f, 0, 1.0f, 1}, Row{"ZeroMultiplier", 3.0f, 2.0f, 2, 0.0f, 1}}) {
        SCOPED_TRACE(row.name);
        BossFight fight({Entry(FinishType::Finish_1, row.multiply, 6.0f)}, row.weapons);
        fight.Weapons().m_ShootData.m_Damage = row.damage;
        fight.Weapons().m_ShootData.m_FireRate = row.fireRate;
        fight.Roster<BossController_Normal>(0).m_BossSpeed = 6.0f;
        EXPECT_EQ(fight.Finish().CalculateBossHealth(0), row.health);
    }
}

// The bar reads the health left in percent, below zero too; damage after death is ignored.
TEST(BossFinish, DamageDrivesTheBarAndTheDeathPaysOnce) {
    BossFight fight({Entry(FinishType::Finish_1)});
    auto& boss = fight.Roster<BossController_Normal>(0);
    boss.SetMaxHealth(10);
    EXPECT_EQ(fight.BarLabel(), "%100");
    const auto before = fight.Level().InGameCoins();
    std::vector<std::string> labels;
    for (int hit = 0; hit < 4; ++hit) {
        boss.Damage(4);
        labels.push_back(fight.BarLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"%60", "%20", "%-20", "%-20"}));
    EXPECT_TRUE(boss.m_isBossDead);
    EXPECT_EQ(boss.m_BossHealth, -2);
    EXPECT_EQ(fight.Level().InGameCoins() - before, 50);
}

// The runner's "Finish" trigger starts the fight once: a second crossing changes nothing, and a
// finish type without a boss in the roster ends the level instead of leaving it waiting.
TEST(BossFinish, ASecondCrossingIsIgnoredAndAMissingBossCompletesTheLevel) {
    {
        BossFight fight({Entry(FinishType::Finish_1)});
        auto& boss = fight.Roster<BossController_Normal>(0);
        auto& controller = fight.Level().Runner().GetSceneObject().AddComponent<InteractionController>();
        Engine::SceneObject& trigger = fight.Level().World().Create("FinishTrigger");
        trigger.SetTag("Finish");
        auto& volume = trigger.AddComponent<Engine::BoxCollider>();
        controller.OnTriggerEnter(volume);
        EXPECT_TRUE(fight.Finish().m_isFinishInteraction);
        EXPECT_TRUE(boss.GetSceneObject().ActiveSelf());
        EXPECT_EQ(fight.Finish().m_EnemyTransformList.size(), 1u);
        controller.OnTriggerEnter(volume);
        EXPECT_EQ(fight.Finish().m_EnemyTransformList.size(), 1u);
        EXPECT_EQ(GameManager::Instance()->m_State, State::Playing);
    }
    {
        BossFight fight({Entry(FinishType::Finish_4)});
        fight.Finish().Finish();
        EXPECT_EQ(GameManager::Instance()->m_State, State::Completed);
        const auto& lines = fight.Level().World().LogLines();
        const bool named = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("no boss in the roster for finish type 3") != std::string::npos;
        });
        EXPECT_TRUE(named);
    }
}

// A runner fast enough to step over the finish volume between two physics steps still starts the
// fight; one that stops short does not, and one that ends inside it starts it once.
TEST(BossFinish, AFastRunnerCannotStepOverTheFinish) {
    struct Row {
        const char* name;
        float to;  // where the runner is one frame after standing at 0; the volume spans 9..11
        bool fight;
    };
    for (const Row& row : {Row{"StepsOverIt", 20.0f, true}, Row{"StopsShortOfIt", 8.0f, false},
                           Row{"EndsInsideIt", 10.0f, true}}) {
        SCOPED_TRACE(row.name);
        BossFight fight({Entry(FinishType::Finish_1)});
        fight.Roster<BossController_Normal>(0);
        Engine::SceneObject& runner = fight.Level().Runner().GetSceneObject();
        auto& rigidBody = runner.AddComponent<Engine::RigidBody>();
        rigidBody.m_IsKinematic = true;
        rigidBody.m_UseGravity = false;
        runner.AddComponent<InteractionController>();
        Engine::SceneObject& bodyObject = fight.Level().World().Create("Body", &runner.GetTransform());
        bodyObject.SetTag("Player");
        auto& body = bodyObject.AddComponent<Engine::BoxCollider>();
        body.m_IsTrigger = true;
        body.m_Size = {1, 2, 1};
        Engine::SceneObject& trigger = fight.Level().World().Create("FinishTrigger");
        trigger.SetTag("Finish");
        trigger.GetTransform().SetPosition({0, 0, 10});
        auto& volume = trigger.AddComponent<Engine::BoxCollider>();
        volume.m_IsTrigger = true;
        volume.m_Size = {8, 4, 2};
        fight.Level().World().Frames(2);
        runner.GetTransform().SetPosition({0, 0, row.to});
        fight.Level().World().Frames(3);
        EXPECT_EQ(fight.Finish().m_isFinishInteraction, row.fight);
        EXPECT_EQ(fight.Finish().m_EnemyTransformList.size(), row.fight ? 1u : 0u);
    }
}

// The scaling boss targets min + (max - min) x health share; the shielded boss raises its shield
// once per threshold crossed (two at once when one hit crosses two) and takes nothing while it
// is up.
TEST(BossFinish, ScaleAndShieldFollowTheHealthThresholds) {
    {
        BossFight fight({Entry(FinishType::Finish_3)});
        auto& boss = fight.Roster<BossController_Scale>(2);
        boss.m_ScaleVector = {1.0f, 3.0f};
        boss.SetMaxHealth(100);
        boss.Damage(50);
        EXPECT_FLOAT_EQ(boss.TargetScale(), 2.0f);
    }
    BossEntry entry = Entry(FinishType::Finish_7);
    entry.m_ShieldOpenPercentList = {50, 45, 10};
    BossFight fight({entry});
    auto& boss = fight.Roster<BossController_Shield>(6);
    boss.GetSceneObject().SetActive(true);
    boss.SetPercent(2);
    ASSERT_EQ(boss.m_PercentList.size(), 2u);
    boss.m_ShieldTime = 1.0f;
    boss.SetMaxHealth(100);
    boss.Damage(40);  // 60 %: no threshold
    EXPECT_FALSE(boss.m_isShieldOpen);
    boss.Damage(20);  // 40 %: both thresholds at once
    EXPECT_TRUE(boss.m_isShieldOpen);
    EXPECT_TRUE(boss.m_isBossStoped);
    EXPECT_TRUE(boss.m_PercentList[0].m_isCrash && boss.m_PercentList[1].m_isCrash);
    boss.Damage(30);
    EXPECT_EQ(boss.m_BossHealth, 40);  // the shield took it
    fight.Level().World().Frames(70);
    EXPECT_FALSE(boss.m_isShieldOpen);
    boss.Damage(30);
    EXPECT_EQ(boss.m_BossHealth, 10);
}

// The divisor table, and a 240-health boss with 3 splits: 10 per factor unit, blobs of 80, then
// 40, then 20, and 7 blobs to bring down.
TEST(BossFinish, DivisionSharesTheHealthAmongItsBlobs) {
    const std::vector<std::pair<int, int>> divisors{{0, 0}, {1, 16}, {2, 20}, {3, 24}, {4, 26},
                                                    {5, 28}, {6, 30}, {7, 32}, {8, 0}};
    for (const auto& [splits, divisor] : divisors) {
        SCOPED_TRACE(splits);
        EXPECT_EQ(BossController_Division::SplitDivisor(splits), divisor);
    }
    BossEntry entry = Entry(FinishType::Finish_5);
    entry.m_DivisionCount = 3;
    BossFight fight({entry});
    auto& boss = fight.Roster<BossController_Division>(4);
    boss.GetSceneObject().SetActive(true);
    fight.Level().World().Frames(1);
    boss.m_BossMaxHealth = 240;
    boss.CalculateHealth(3);
    EXPECT_EQ(boss.m_DivisionValue, 10);
    EXPECT_EQ((std::vector<int>{boss.GetDivisionHealth(8), boss.GetDivisionHealth(4), boss.GetDivisionHealth(2)}),
              (std::vector<int>{80, 40, 20}));
    EXPECT_EQ(boss.m_DividedBossCount, 7);
    boss.CalculateHealth(9);  // outside 1 to 7: unchanged
    EXPECT_EQ(boss.m_DivisionValue, 10);
}

// Waves run from the last entry of the list to the first, each as big as its count allows with
// the spawn points there are (at least one); the last wave down kills the boss.
TEST(BossFinish, SpawnerWavesRunFromTheLastEntryAndFitTheSpawnPoints) {
    struct Row {
        const char* name;
        std::vector<int> counts;
        int spawnPoints;
        std::vector<int> waves;
    };
    for (const Row& row : {Row{"ThreeWaves", {5, 3, 8}, 10, {8, 3, 5}}, Row{"FewerPoints", {6}, 4, {4}},
                           Row{"EmptyWave", {0}, 3, {1}}}) {
        SCOPED_TRACE(row.name);
        BossEntry entry = Entry(FinishType::Finish_4);
        for (int count : row.counts) entry.m_WaveData.push_back({count, 1.0f});
        BossFight fight({entry});
        fight.Level().Content().Write("templates/Test/Stickman.json",
                                      R"({"name": "Stickman", "components": [{"type": "EnemyBossStickmanScript"}]})");
        auto& boss = fight.Roster<BossController_Spawner>(3);
        boss.m_RefStickman = Engine::TemplateRef{"Test/Stickman"};
        boss.m_BossSpeed = 30.0f;
        for (int i = 0; i < row.spawnPoints; ++i) boss.m_SpawnPoint.emplace_back(&fight.Level().World().Create("Point"));
        boss.m_WaveCount = static_cast<int>(row.counts.size());
        boss.GetSceneObject().SetActive(true);
        std::vector<int> waves;
        boss.DelaySpawnerStickman(0.0f);
        for (std::size_t wave = 0; wave < row.waves.size(); ++wave) {
            fight.Level().World().Frames(wave == 0 ? 2 : 110);  // the next wave comes 2 s after
            waves.push_back(static_cast<int>(boss.m_Stickmans.size()));
            const auto stickmen = boss.m_Stickmans;
            for (const auto& stickman : stickmen) stickman->Damage(1000000);
        }
        EXPECT_EQ(waves, row.waves);
        EXPECT_TRUE(boss.m_isBossDead);
    }
}

// Stickman health is the wave's share of the boss health formula, by integer division.
TEST(BossFinish, StickmanHealthSharesTheWave) {
    BossEntry entry = Entry(FinishType::Finish_4);
    entry.m_WaveData = {{4, 0.5f}};
    BossFight fight({entry}, 2);
    fight.Weapons().m_ShootData.m_Damage = 3.0f;
    fight.Weapons().m_ShootData.m_FireRate = 1.0f;
    auto& boss = fight.Roster<BossController_Spawner>(3);
    boss.m_BossSpeed = 7.0f;  // 3 x 1 x 7 x 2 x 0.5 = 21
    EXPECT_EQ(boss.CalculateStickmanHealth(4), 5);
    EXPECT_EQ(boss.CalculateStickmanHealth(0), 0);
}

// After the finger lifts, the weapons keep firing for the window's length of real time, also
// with the game's clock stopped; a finger outside the fight does nothing.
TEST(BossFinish, TapWindowOutlastsTheFingerInRealTime) {
    BossFight fight({Entry(FinishType::Finish_1)});
    fight.Roster<BossController_Normal>(0);
    auto& tap = fight.Level().Runner().GetSceneObject().AddComponent<FinishTapTapController>();
    tap.m_WeaponController2 = &fight.Weapons();
    Engine::Input& input = fight.Level().World().Runtime().GetInput();
    fight.Level().World().Frames(1);
    input.Push(Engine::InputEvent::Down(0, {100.0f, 100.0f}));
    fight.Level().World().Frames(1);
    EXPECT_FALSE(fight.Weapons().m_isFinishTapShoot);  // not in the fight yet
    input.Push(Engine::InputEvent::Up(0));
    fight.Level().World().Frames(1);

    fight.Finish().Finish();  // "FinishStart"
    fight.Weapons().m_isFinish = true;
    input.Push(Engine::InputEvent::Down(0, {100.0f, 100.0f}));
    fight.Level().World().Frames(3);
    EXPECT_TRUE(fight.Weapons().m_isFinishTapShoot);
    input.Push(Engine::InputEvent::Up(0));
    fight.Level().World().Runtime().GetTime().SetTimeScale(0.0f);
    fight.Level().World().Frames(40);  // 0.8 s of real time at the test's frame time
    EXPECT_TRUE(fight.Weapons().m_isFinishTapShoot);
    fight.Level().World().Frames(20);
    EXPECT_FALSE(fight.Weapons().m_isFinishTapShoot);
    fight.Level().World().Runtime().GetTime().SetTimeScale(1.0f);
}

// Three enemies two apart: enemies at z 0, 4, 8, walls labelled x1.0, x1.1, x1.2 at z 2, 6, 10,
// the boss 20 behind the last wall; the designated enemy cannot be beaten.
TEST(BossFinish, SoloRowLinesUpEnemiesWallsAndTheBoss) {
    BossEntry entry = Entry(FinishType::Finish_1);
    entry.m_isSoloLevelActive = true;
    entry.m_SoloDiedEnemyIndex = 2;
    BossFight fight({entry});
    fight.Level().Content().Write("templates/Test/Enemy.json",
                                  R"({"name": "Enemy", "components": [{"type": "EnemyFinishScript"}]})");
    fight.Level().Content().Write("templates/Test/Wall.json", R"({"id": "w", "name": "Wall",
        "components": [{"type": "WallScript", "fields": {"m_TextWall1": "a", "m_TextWall2": "b"}}],
        "children": [{"id": "a", "components": [{"type": "TextLabel"}]}, {"id": "b", "components": [{"type": "TextLabel"}]}]})");
    Engine::SceneObject& soloObject = fight.Level().World().Create("Solo");
    soloObject.SetActive(false);
    auto& solo = soloObject.AddComponent<SoloLevelController>();
    solo.m_EnemyCount = 3;
    solo.m_EnemyDistance = 2.0f;
    solo.m_FinishController = &fight.Finish();
    solo.m_EnemyPrefab = Engine::TemplateRef{"Test/Enemy"};
    solo.m_WallPrefab = Engine::TemplateRef{"Test/Wall"};
    solo.m_EnemyContainer = &fight.Level().World().Create("Enemies");
    solo.m_WallContainer = &fight.Level().World().Create("Walls");
    solo.CreateSoloLevelEnemy(3);
    std::vector<float> enemyZ, wallZ;
    std::vector<std::string> labels;
    for (const auto& enemy : solo.m_EnemyList) enemyZ.push_back(enemy->GetTransform().LocalPosition().z);
    for (Engine::Transform* wall : solo.m_WallContainer->GetTransform().Children()) {
        wallZ.push_back(wall->LocalPosition().z);
        labels.push_back(wall->Owner().GetComponent<WallScript>()->m_TextWall2->Text());
    }
    EXPECT_EQ(enemyZ, (std::vector<float>{0, 4, 8}));
    EXPECT_EQ(wallZ, (std::vector<float>{2, 6, 10}));
    EXPECT_EQ(labels, (std::vector<std::string>{"x1.0", "x1.1", "x1.2"}));
    EXPECT_FLOAT_EQ(fight.Finish().m_BossContainer->GetTransform().LocalPosition().z, 32.0f);

    fight.Weapons().m_ShootData.m_FireRate = 1.5f;
    solo.SoloLevelFinish();
    EXPECT_FLOAT_EQ(fight.Weapons().m_ShootData.m_FireRate, 2.0f);
    EXPECT_FLOAT_EQ(solo.m_tempFireRate, 1.5f);
    const auto* second = solo.m_EnemyList[1]->GetComponent<Tarnel::RunnerGenerator::EnemyFinishScript>();
    EXPECT_EQ(second->m_Health, 99999);
}

// Every blob splits into two of half its factor while splits are left; the fight is won once,
// when 2 x splits + 1 blobs are down, and pays the level's coins once.
TEST(BossFinish, DivisionWinsWhenEveryBlobIsDown) {
    for (int splits : {1, 2, 3}) {
        SCOPED_TRACE(splits);
        BossEntry entry = Entry(FinishType::Finish_5);
        entry.m_DivisionCount = splits;
        BossFight fight({entry});
        fight.Level().Content().Write("templates/Test/Blob.json",
                                      R"({"name": "Blob", "components": [{"type": "BossChildDivisionScript"}]})");
        auto& boss = fight.Roster<BossController_Division>(4);
        boss.m_RefChildBoss = Engine::TemplateRef{"Test/Blob"};
        Engine::SceneObject& walkTo = fight.Level().World().Create("WalkTo");
        walkTo.GetTransform().SetPosition({0, 0, -100});
        boss.m_BossWalktoPoint = &walkTo;
        boss.m_BossSpeed = 1.0f;        Engine::SceneObject& firstObject = fight.Level().World().Create("First", &boss.GetTransform());
        boss.m_FirstChildBoss = &firstObject.AddComponent<BossChildDivisionScript>();
        boss.GetSceneObject().SetActive(true);
        fight.Level().World().Frames(1);
        boss.SetMaxHealth(1000);
        boss.CalculateHealth(splits);
        boss.BossSpawn();
        boss.StartFight();
        const auto before = fight.Level().InGameCoins();
        int downed = 0;
        for (int round = 0; round < 20 && !boss.m_isBossDead; ++round) {
            std::vector<BossChildDivisionScript*> alive;
            for (auto* blob : fight.Level().World().World().FindAll<BossChildDivisionScript>())
                if (!blob->m_isChildBossDead) alive.push_back(blob);
            for (auto* blob : alive) blob->Damage(100000);
            downed += static_cast<int>(alive.size());
            fight.Level().World().Frames(10);
        }
        fight.Level().World().Frames(10);
        EXPECT_TRUE(boss.m_isBossDead);
        EXPECT_EQ(downed, 2 * splits + 1);
        EXPECT_EQ(boss.m_DividedBossCounter, 2 * splits + 1);
        EXPECT_EQ(fight.Level().InGameCoins() - before, 50);
    }
}

}  // namespace
