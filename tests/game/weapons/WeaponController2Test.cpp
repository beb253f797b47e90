/*
 * Tests the shooting statistics and the multi-weapon controller that uses them. The first tests
 * change bare records and compare the bounds of the two controllers' versions. The fixture then
 * builds a runner with three spawn points, and its tests follow a weapon from pick-up through
 * following and firing to being dropped. Firing depends on the game state, the runner's state and
 * the controller's flags together, so the fixture opens the runner's and controller's part and the
 * firing tests set the game to playing. The last test loads the same upgrades into both records
 * and shows where their limits differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <type_traits>
#include <vector>

#include "engine/loop/Runtime.h"
#include "game/flow/events/EventListener.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventNames.h"
#include "game/runner/Runner.h"
#include "game/weapons/BaseWeapon.h"
#include "game/weapons/VektoProjectileScript.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/WeaponData.h"
#include "tests/game/obstacles/LevelFixture.h"
#include "tests/game/weapons/CombatWorld.h"

namespace {

using Tarnel::Game::WeaponController;
using Tarnel::Game::WeaponController2;
using Tarnel::Game::WeaponData;
using Tarnel::Managers::GameManager;
using Tarnel::RunnerGenerator::Runner;
using ShootData = WeaponController2::ShootData;

TEST(ShootData, OperationsKeepTheirBounds) {
    Testing::CombatWorld world(R"({"m_MaxFireRate": 8})");
    struct Case {
        const char* name;
        void (*apply)(ShootData&);
        float damage, fireRate, range;
        int spread;
    };
    // A new record has damage 1, fire rate 1, range 10 and spread 1, and each row lists all four
    // so that an operation touching another value fails. The fire rate floor can lift a value: 1 -
    // 0.2 = 0.8 becomes 1.5, above where it began. An increase of 20 makes 21 and is cut to the
    // remote maximum of 8.
    const Case cases[] = {
        {"spread 0 gives 1", [](ShootData& d) { d.SetSpread(0); }, 1, 1, 10, 1},
        {"spread -4 gives 1", [](ShootData& d) { d.SetSpread(-4); }, 1, 1, 10, 1},
        {"spread 7 gives 3", [](ShootData& d) { d.SetSpread(7); }, 1, 1, 10, 3},
        {"fire rate decrease floors at 1.5", [](ShootData& d) { d.DecreaseFireRate(0.2f); }, 1, 1.5f, 10, 1},
        {"fire rate increase stops at the maximum", [](ShootData& d) { d.IncreaseFireRate(20); }, 1, 8, 10, 1},
        {"negative fire rate gives 0", [](ShootData& d) { d.IncreaseFireRate(-5); }, 1, 0, 10, 1},
        {"set fire rate -3 gives 0", [](ShootData& d) { d.SetFireRate(-3); }, 1, 0, 10, 1},
        {"damage decrease floors at 1", [](ShootData& d) { d.SetDamage(4); d.DecreaseDamage(10); }, 1, 1, 10, 1},
        {"damage increase is unbounded", [](ShootData& d) { d.IncreaseDamage(99); }, 100, 1, 10, 1},
        {"range decrease floors at 1", [](ShootData& d) { d.DecreaseRange(50); }, 1, 1, 1, 1},
        {"set range is unbounded", [](ShootData& d) { d.SetRange(-2); }, 1, 1, -2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case keeps one operation's result from feeding the next.
        ShootData data;
        c.apply(data);
        EXPECT_FLOAT_EQ(data.m_Damage, c.damage);
        EXPECT_FLOAT_EQ(data.m_FireRate, c.fireRate);
        EXPECT_FLOAT_EQ(data.m_Range, c.range);
        EXPECT_EQ(data.m_Spread, c.spread);
    }
}

TEST(ShootData, SingleControllerFireRateIsUnboundedAndZeroDamageLosesTheLevel) {
    Testing::CombatWorld world(R"({"m_MaxFireRate": 8})");
    world.SetState(GameManager::State::Playing);
    WeaponController::ShootData data;
    data.IncreaseFireRate(20);
    // 1 + 20 = 21 stays as it is, although the remote maximum in this world is 8.
    EXPECT_FLOAT_EQ(data.m_FireRate, 21);
    data.SetDamage(4);
    data.DecreaseDamage(3);  // 1 left: beaten down
    EXPECT_FLOAT_EQ(data.m_Damage, 1);
    EXPECT_TRUE(world.Failed());
    // 1 - 10 would be -9, and this record stops at 0, whereas the multi-weapon record stops a
    // damage decrease at 1.
    data.DecreaseDamage(10);
    EXPECT_FLOAT_EQ(data.m_Damage, 0);
}

// A runner in the running phase with a multi-weapon controller and spawn points.
class WeaponControllerTest : public ::testing::Test {
protected:
    WeaponControllerTest() {
        auto& runnerObject = world.World().Create("Runner");
        runner = &runnerObject.AddComponent<Runner>();
        controller = &runnerObject.AddComponent<WeaponController2>();
        runner->m_WeaponController2 = controller;
        container = &world.World().Create("Weapons", &runnerObject.GetTransform());
        controller->m_WeaponsContainer = container;
        // The order of these points matters: weapons take the first free one, so the tests expect
        // x = 0, then -1, then 1.
        for (float x : {0.0f, -1.0f, 1.0f}) {
            auto& point = world.World().Create("Point", &runnerObject.GetTransform());
            point.GetTransform().SetLocalPosition({x, 1.0f, 0.0f});
            points.emplace_back(&point);
        }
        controller->m_WeaponSpawnPoints = points;
        Engine::Runtime::Get().GetAssets().LoadFolder("Programming/Assets");
        gun = Engine::Runtime::Get().GetAssets().Find<WeaponData>("Gun");
        world.World().Frames(1);
        // State and permission are set after the frame that starts the components, so startup
        // cannot overwrite them.
        runner->m_State = Runner::State::Runner;
        controller->m_AllowShoot = true;
    }
    std::size_t Bullets() { return world.World().World().FindAll<VektoProjectileScript>().size(); }

    // Declared first, so it is built before the constructor body uses it and destroyed after the
    // handles in points.
    Testing::CombatWorld world;
    Runner* runner = nullptr;
    WeaponController2* controller = nullptr;
    Engine::SceneObject* container = nullptr;
    std::vector<Engine::Handle<Engine::SceneObject>> points;
    WeaponData* gun = nullptr;
};

// Counts "WeaponAdd" raises and remembers the data they carried.
struct WeaponAddCounter : Engine::Component {
    int count = 0;
    const WeaponData* last = nullptr;
    // The event must carry parameters with exactly a WeaponData* under the weapon key: at() throws
    // if the key is missing and any_cast throws on any other type, even a const WeaponData*.
    void Count(const Tarnel::Managers::EventParams* params) {
        ++count;
        last = std::any_cast<WeaponData*>(params->at(Tarnel::Managers::EventNames::kWeaponData));
    }
};

TEST_F(WeaponControllerTest, PickUpsTakeFreePointsInOrderAndFallenWeaponsFreeThem) {
    ASSERT_NE(gun, nullptr);
    auto& counter = world.World().Create("Counter").AddComponent<WeaponAddCounter>();
    // Listening starts before the first pick-up, so the count covers every weapon added in this
    // test.
    Tarnel::Managers::EventManager::StartListening(
        Tarnel::Managers::EventNames::kWeaponAdd,
        Tarnel::Managers::EventListener::Bind(counter, &WeaponAddCounter::Count));

    for (int i = 0; i < 4; ++i) controller->WeaponAdd(gun);  // the fourth finds no free point
    ASSERT_EQ(controller->m_Weapons.size(), 3u);
    EXPECT_EQ(counter.count, 3);
    EXPECT_EQ(counter.last, gun);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(controller->m_Weapons[i]->m_FollowPoint, points[i]);
        EXPECT_EQ(controller->m_Weapons[i]->GetTransform().Parent(), &container->GetTransform());
    }
    // Null weapon data raises no event, so the count stays at 3. The cast gives the null a
    // definite pointer type for the call.
    controller->WeaponAdd(static_cast<WeaponData*>(nullptr));
    EXPECT_EQ(counter.count, 3);

    // The pointer is taken before the fall because the weapon leaves m_Weapons at once. Its object
    // lives on for a while, so the flag can still be read.
    auto* dropped = controller->m_Weapons[1].Get();
    controller->FallWeapon(dropped);
    EXPECT_TRUE(dropped->m_isWeaponFall);
    controller->FallWeapon(dropped);  // not carried any more: nothing happens
    EXPECT_EQ(controller->m_Weapons.size(), 2u);
    // The freed middle point is used again, but the new weapon goes to the back of the list. After
    // a drop, a weapon's index therefore no longer tells which point it follows.
    controller->WeaponAdd(gun);
    EXPECT_EQ(controller->m_Weapons.back()->m_FollowPoint, points[1]);

    controller->AllWeaponFall();
    EXPECT_TRUE(controller->m_Weapons.empty());
    EXPECT_TRUE(controller->m_UsedWeaponSpawnPoints.empty());
    controller->WeaponAdd(gun);
    EXPECT_EQ(controller->m_Weapons.front()->m_FollowPoint, points[0]);
    // 301 frames are 6.02 s. Five weapons were made in all: one fell alone, three fell together,
    // and only the last one added is left.
    world.World().Frames(301);  // dropped weapons are gone 6 s later
    EXPECT_EQ(world.World().World().FindAll<Tarnel::Game::BaseWeapon>().size(), 1u);
}

TEST_F(WeaponControllerTest, FiresEveryWeaponOnTheCadenceOnlyWhenShootingIsAllowed) {
    controller->WeaponAdd(gun);
    controller->WeaponAdd(gun);
    // Two weapons with spread 2 give four bullets a volley, which is where the 4 in the table
    // comes from.
    controller->m_ShootData.SetSpread(2);
    controller->m_BaseShootInterval = 0.5f;
    struct Case {
        const char* name;
        void (*set)(Testing::CombatWorld&, Runner&, WeaponController2&);
        std::size_t bulletsAfterOneCycle;
    };
    // Each row changes one condition from the state in which firing works, so a 0 can be laid to
    // that condition alone. The last row shows that a press lifts the hold that the finish puts on
    // shooting.
    const Case cases[] = {
        {"playing and running", [](Testing::CombatWorld&, Runner&, WeaponController2&) {}, 4},
        {"not playing", [](Testing::CombatWorld& w, Runner&, WeaponController2&) { w.SetState(GameManager::State::Finishing); }, 0},
        {"in the mud", [](Testing::CombatWorld&, Runner& r, WeaponController2&) { r.m_State = Runner::State::Mud; }, 0},
        {"in a safe zone", [](Testing::CombatWorld&, Runner& r, WeaponController2&) { r.m_inSafeZone = true; }, 0},
        {"shooting held", [](Testing::CombatWorld&, Runner&, WeaponController2& c) { c.m_AllowShoot = false; }, 0},
        {"finish without a press", [](Testing::CombatWorld&, Runner&, WeaponController2& c) { c.m_isFinish = true; }, 0},
        {"finish while pressing", [](Testing::CombatWorld&, Runner&, WeaponController2& c) {
             c.m_isFinish = true;
             c.m_isFinishTapShoot = true;
         }, 4},
    };
    // 25 frames (0.5 s) run exactly one 0.5 s cycle, whatever its phase; bullets live 3 s.
    auto volleyBullets = [this](const Case& c) {
        // Firing is held for 160 frames, or 3.2 s, longer than a bullet's 3 s life, so the count
        // starts from zero.
        controller->m_AllowShoot = false;
        world.World().Frames(160);  // earlier bullets expire
        // Everything a row may change is put back before its own change is applied. A new row that
        // alters another field needs a reset here too, or it will leak into later cases.
        world.SetState(GameManager::State::Playing);
        runner->m_State = Runner::State::Runner;
        runner->m_inSafeZone = false;
        controller->m_AllowShoot = true;
        controller->m_isFinish = false;
        controller->m_isFinishTapShoot = false;
        c.set(world, *runner, *controller);
        world.World().Frames(25);
        return Bullets();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(volleyBullets(c), c.bulletsAfterOneCycle);
    }
    // Twice the fire rate, twice the volleys.
    controller->m_ShootData.m_FireRate = 2;
    // At fire rate 2 the 0.5 s interval becomes 0.25 s, so the same 25 frames hold two volleys of
    // four bullets.
    EXPECT_EQ(volleyBullets(cases[0]), 8u);
}

TEST_F(WeaponControllerTest, AMissingMuzzlePointIsLoggedAndTheOtherBulletsFire) {
    world.SetState(GameManager::State::Playing);
    controller->WeaponAdd(gun);
    // The gun's entry for spread 3 names only "a" and "b", so the third bullet has no muzzle to
    // leave from.
    controller->m_ShootData.SetSpread(3);
    // Shoot is called directly and no frame follows, so neither the cadence nor the expiry of
    // bullets can change the count.
    controller->Shoot();
    // Exactly that line, once: one point of the three is missing.
    const auto& lines = world.World().LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "error: Spread Point Not Found"), 1);
    EXPECT_EQ(Bullets(), 2u);
    // A volley of spread 1 takes its point from the first entry.
    controller->m_ShootData.SetSpread(1);
    controller->Shoot();
    // The one new bullet joins the two from before, which are still there because no time has
    // passed.
    EXPECT_EQ(Bullets(), 3u);
}

TEST_F(WeaponControllerTest, WeaponsTrailTheirPointsAndBulletsFlyForwardForThreeSeconds) {
    world.SetState(GameManager::State::Playing);
    controller->WeaponAdd(gun);
    auto* weapon = controller->m_Weapons.front().Get();
    weapon->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    // The followed point is at x = 0, so the gap shrinks by 4 x 0.02 = 0.08 in one frame, leaving
    // 5 x 0.92 = 4.6.
    world.World().Frames(1);  // follow speed 4, frame 0.02: 8 % of the way
    EXPECT_NEAR(weapon->GetTransform().Position().x, 5.0f * 0.92f, 1e-4f);

    controller->Shoot();
    auto bullets = world.World().World().FindAll<VektoProjectileScript>();
    ASSERT_EQ(bullets.size(), 1u);
    // A handle turns false once its bullet is destroyed, which is what the end of the test checks;
    // the plain pointer would be left dangling.
    Engine::Handle<VektoProjectileScript> bullet(bullets.front());
    const float startZ = bullet->GetTransform().Position().z;
    world.World().Frames(50);
    ASSERT_TRUE(bullet);
    // 50 frames are one second, so about 20 units are expected. The limit of 10 proves forward
    // flight without fixing the exact speed.
    EXPECT_GT(bullet->GetTransform().Position().z - startZ, 10.0f);  // 1000 force on mass 1: 20 units a second
    // 50 + 101 frames make 3.02 s, just past the bullet's three seconds.
    world.World().Frames(101);
    EXPECT_FALSE(bullet);
}

// Both controllers load the same upgrades through one routine, each record under its own bounds:
// the multi-weapon record stops the fire rate at the remote maximum, the single one does not.
// Neither record can stand in for the other, so no call reaches the other's bounds.
TEST(ShootData, UpgradesLoadIntoBothRecordsUnderEachOnesBounds) {
    // Checked when compiling: passing one record where the other is expected must not build. Both
    // can still be read as the common ShootStats, as the table below does.
    static_assert(!std::is_convertible_v<WeaponController::ShootData&, WeaponController2::ShootData&>);
    static_assert(!std::is_convertible_v<WeaponController2::ShootData&, WeaponController::ShootData&>);
    Testing::LevelFixture level(3.0f, 50.0f);
    const float maximum = Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters.m_MaxFireRate;
    // If the remote maximum were 50 or more, both records would hold 50 and the test could not
    // tell their limits apart.
    ASSERT_LT(maximum, 50.0f);
    level.Runner().m_WeaponController->UpdateShotData();
    level.Runner().m_WeaponController2->UpdateShotData();
    struct Case {
        const char* name;
        const Tarnel::Game::ShootStats& stats;
        float fireRate;
    };
    const Case cases[] = {{"multi-weapon", level.Stats(), maximum}, {"single-weapon", level.SingleStats(), 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.stats.m_Damage, 3.0f);
        EXPECT_FLOAT_EQ(c.stats.m_FireRate, c.fireRate);
    }
}

}  // namespace
