/*
 * Checks when an enemy's rifle fires and whom its bullets strike, using the enemy template and
 * simulated frames of 0.02 s. The fixture puts hit counters at the runner's place and in the line
 * of fire, then sets the game state directly because the manager itself is disabled. Each test
 * places an enemy, sets its type and delay before the first frame, and advances time. Shots are
 * judged by adding the bullets still in flight to the hits on the runner, so a shot counts whether
 * or not it has landed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/data/TemplateRef.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/game/GameManager.h"
#include "game/obstacles/kinds/EnemyObstacle.h"
#include "game/weapons/EnemyWeapon_Rifle.h"
#include "game/weapons/IDamagable.h"
#include "game/weapons/VektoProjectileScript.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Game::EnemyWeapon_Rifle;
using Tarnel::Managers::GameManager;
using Tarnel::RunnerGenerator::EnemyObstacle;

// Counts the bullets that strike it.
struct HitCounter : Engine::Component, IDamagable {
    int hits = 0;
    // The damage amount is ignored, so hits counts strikes and not their strength.
    void Damage(std::int32_t) override { ++hits; }
};

// The shipped enemy template 15 units down the track from a stand-in for the runner's body
// (layer 8), with a shootable box on the enemies' layer half-way between them.
class EnemyRifleTest : public ::testing::Test {
protected:
    EnemyRifleTest() {
        world.Runtime().GetAssets().LoadFolder("Programming/Assets");
        auto& managers = world.Create("Managers");
        managers.AddComponent<Tarnel::Managers::EventManager>();
        game = &managers.AddComponent<GameManager>();
        game->SetEnabled(false);  // only its state is wanted
        game->m_State = GameManager::State::Playing;
        runnerBody = &Target("Runner Body", 8, 0.0f);
        between = &Target("Crate", 0, 7.0f);
    }
    // The box is 3 units high and centred at 1.3, so it spans about -0.2 to 2.8 in height and lies
    // across the path of a level shot. Being a trigger, it reports contact without blocking.
    HitCounter& Target(const std::string& name, int layer, float z) {
        auto& object = world.Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition({0.0f, 1.3f, z});
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.m_IsTrigger = true;
        box.m_Size = {3.0f, 3.0f, 1.0f};
        return object.AddComponent<HitCounter>();
    }
    // Type and delay are set on the finished instance. Callers must not run a frame in between, or
    // the enemy would start with the template's values.
    EnemyObstacle& PlaceEnemy(EnemyObstacle::Type type, float shootDelay) {
        Engine::SceneObject* object =
            Engine::Instantiate(world.World(), Engine::TemplateRef{"Obstacles/EnemyObstacle"});
        object->GetTransform().SetPosition({0.0f, 0.0f, 15.0f});
        auto* enemy = object->GetComponent<EnemyObstacle>();
        enemy->m_Type = type;
        enemy->m_ShootDelay = shootDelay;
        return *enemy;
    }
    // Counts the bullets of the whole world, whoever fired them, so a test with several enemies
    // must clear up between them.
    std::size_t BulletsInFlight() { return world.World().FindAll<VektoProjectileScript>().size(); }

    Testing::TestWorld world{MR_CONTENT_DIR};
    GameManager* game = nullptr;
    HitCounter* runnerBody = nullptr;
    HitCounter* between = nullptr;
};

TEST_F(EnemyRifleTest, AnAimingEnemyFiresASecondAfterItsStartThenEveryShootDelayAtTheRunnerOnly) {
    EnemyObstacle& enemy = PlaceEnemy(EnemyObstacle::Type::Aiming, 0.5f);
    world.Frames(49);  // 0.98 s
    EXPECT_EQ(BulletsInFlight(), 0u);
    // Frames 50 and 51 carry the time from 0.98 s to 1.02 s, past the first shot at 1.0 s.
    world.Frames(2);
    ASSERT_EQ(BulletsInFlight(), 1u);
    auto* rifle = enemy.GetSceneObject().GetComponentInChildren<EnemyWeapon_Rifle>();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->enemyObstacle.Get(), &enemy);
    EXPECT_FALSE(rifle->m_isLookAt);  // never set up as a carried weapon

    // Up to 3.76 s: shots at 1.0, 1.5, ... 3.5; each one crosses the crate and strikes the runner
    // about a second later.
    const int health = enemy.m_Health;
    // 51 + 137 frames make 188, or 3.76 s. The four shots fired by 2.5 s have had at least 1.26 s
    // to land, hence at least 4 hits; the last two may still be flying.
    world.Frames(137);
    EXPECT_EQ(runnerBody->hits + static_cast<int>(BulletsInFlight()), 6);
    EXPECT_GE(runnerBody->hits, 4);
    EXPECT_EQ(between->hits, 0);
    EXPECT_EQ(enemy.m_Health, health);
    EXPECT_FALSE(enemy.IsBroken());
}

TEST_F(EnemyRifleTest, HoldsFireUnlessItsEnemyAimsWhileTheGamePlays) {
    struct Case {
        const char* name;
        EnemyObstacle::Type type;
        std::function<void(GameManager&, EnemyObstacle&)> after;  // what changes once it has started
    };
    const Case cases[] = {
        {"standing", EnemyObstacle::Type::Standing, [](GameManager&, EnemyObstacle&) {}},
        {"stands down after its start", EnemyObstacle::Type::Aiming,
         [](GameManager&, EnemyObstacle& e) { e.m_Type = EnemyObstacle::Type::Standing; }},
        {"killed", EnemyObstacle::Type::Aiming, [](GameManager&, EnemyObstacle& e) { e.Break(); }},
        {"game finishing", EnemyObstacle::Type::Aiming,
         [](GameManager& g, EnemyObstacle&) { g.m_State = GameManager::State::Finishing; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->m_State = GameManager::State::Playing;
        EnemyObstacle& enemy = PlaceEnemy(c.type, 0.25f);
        // One frame lets the enemy start before the case changes anything, so the condition has to
        // be read at each shot and not just at the start.
        world.Frames(1);
        c.after(*game, enemy);
        // 150 frames are 3 s, well past the 1 s wait and several 0.25 s ticks, so a rifle that was
        // going to fire would have done so.
        world.Frames(150);
        EXPECT_EQ(BulletsInFlight(), 0u);
        EXPECT_EQ(runnerBody->hits, 0);
        // The enemy is removed, with a frame for the removal to take effect, so that it cannot
        // fire during the next case.
        world.World().Destroy(enemy.GetSceneObject());
        world.Frames(1);
    }
    // Skipped ticks are not made up: back to playing, the rifle keeps its cadence.
    game->m_State = GameManager::State::Finishing;
    EnemyObstacle& enemy = PlaceEnemy(EnemyObstacle::Type::Aiming, 0.25f);
    world.Frames(110);  // 2.2 s
    game->m_State = GameManager::State::Playing;
    world.Frames(13);  // to 2.46 s: the tick of 2.25 s
    // The ticks at 1.0, 1.25, 1.5, 1.75 and 2.0 s passed while the game was finishing. Exactly one
    // bullet shows that those five were dropped; the next tick, 2.5 s, is still to come. The hit
    // count was zero after the loop, so it adds nothing old.
    EXPECT_EQ(BulletsInFlight() + static_cast<std::size_t>(runnerBody->hits), 1u);
    EXPECT_FALSE(enemy.IsBroken());
}

}  // namespace
