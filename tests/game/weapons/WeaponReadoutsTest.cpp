/*
 * Covers three small components by setting their inputs, running frames and reading the result.
 * The first test moves a runner sideways and checks where a weapon's spawn point ends up. The
 * second writes shooting statistics and reads the labels that show them. The last tests fire a
 * projectile at a wall and follow it and its two effects until they are gone. Frames last 0.02 s,
 * and the frame counts are chosen from that.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Instantiate.h"
#include "engine/data/TemplateRef.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextLabel.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/ProjectileMove.h"
#include "game/weapons/ShootInfo.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/WeaponPointPositioner.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Game::WeaponPointPositioner;

// A runner steering its movement container, and a spawn point beside it.
TEST(WeaponPointPositioner, KeepsThePlainOffsetInTheMiddleAndClosesInTowardsTheEdges) {
    Testing::TempContent content;
    content.Write("Programming/Assets/RemoteVariables.json", R"({"type": "RemoteVariables", "fields": {}})");
    Testing::TestWorld world(content.Root());
    world.Runtime().GetAssets().LoadFolder("Programming/Assets");
    auto& runnerObject = world.Create("Runner");
    auto& runner = runnerObject.AddComponent<Tarnel::RunnerGenerator::Runner>();
    auto& movement = world.Create("Movement", &runnerObject.GetTransform());
    runner.m_MovementContainer = &movement;
    // The level's runner and its movement container are linked before the first frame, so they are
    // in place when the positioner starts.
    world.Create("Level").AddComponent<Tarnel::Managers::LevelManager>().m_Runner = &runner;
    auto& point = world.Create("Point", &runnerObject.GetTransform());
    point.GetTransform().SetLocalPosition({3.0f, 1.0f, 0.5f});
    auto& positioner = point.AddComponent<WeaponPointPositioner>();
    world.Frames(1);
    ASSERT_FLOAT_EQ(positioner.m_Offset, 3.0f);  // the local x at start

    struct Case {
        float runnerX;
        float pointX;
    };
    // Outside the middle band the results follow x + 3 x (1 - |x| / 15). At 2.5 that is 2.5 + 2.5
    // = 5, and at -7.5 it is -7.5 + 1.5 = -6. The offset is always added to the right, so on the
    // left it draws the point towards the middle.
    const Case cases[] = {
        {0.0f, 3.0f},   {2.0f, 5.0f},     {-2.0f, 1.0f},  // the middle band: runner x + offset
        {2.5f, 5.0f},   {-2.5f, 0.0f},    // just outside: the jump of 2 x 3 / 15 at each edge
        {7.5f, 9.0f},   {-7.5f, -6.0f},   // half-way to the edges
        {15.0f, 15.0f}, {-15.0f, -15.0f}  // at the edges every point meets the runner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runnerX);
        movement.GetTransform().SetLocalPosition({c.runnerX, 0.0f, 0.0f});
        // A single frame must bring the point all the way, as it follows the runner without
        // easing.
        world.Frames(1);
        const glm::vec3 at = point.GetTransform().Position();
        EXPECT_NEAR(at.x, c.pointX, 1e-4f);
        // Only x is steered; height and depth keep the values the point was given.
        EXPECT_FLOAT_EQ(at.y, 1.0f);
        EXPECT_FLOAT_EQ(at.z, 0.5f);
    }
}

TEST(ShootInfo, ShowsTheControllersStatisticsAsWholeNumbers) {
    Testing::TestWorld world;
    auto& controller = world.Create("Runner").AddComponent<Tarnel::Game::WeaponController2>();
    controller.SetEnabled(false);  // only its record is read
    auto& info = world.Create("Info").AddComponent<Tarnel::Game::ShootInfo>();
    info.m_WeaponController2 = &controller;
    info.m_DamageText = &world.Create("Damage").AddComponent<Engine::TextLabel>();
    info.m_FireRateText = &world.Create("FireRate").AddComponent<Engine::TextLabel>();
    info.m_RangeText = &world.Create("Range").AddComponent<Engine::TextLabel>();

    struct Case {
        float damage, fireRate, range;
        const char* shown[3];
    };
    // The third row settles the rounding rule. Rounding halves to the nearest even number would
    // also turn 7.5 into 8, but it would give 1500 and -2 where 1501 and -3 are expected. It also
    // shows that thousands get no separator.
    const Case cases[] = {
        {1.0f, 1.0f, 10.0f, {"1", "1", "10"}},
        {7.5f, 2.49f, 12.6f, {"8", "2", "13"}},  // halves go up
        {0.4f, 1500.5f, -2.5f, {"0", "1501", "-3"}},  // and away from zero
    };
    for (const Case& c : cases) {
        controller.m_ShootData.m_Damage = c.damage;
        controller.m_ShootData.m_FireRate = c.fireRate;
        controller.m_ShootData.m_Range = c.range;
        // The labels are compared after one frame, so a change in the record has to reach them by
        // the next update.
        world.Frames(1);
        EXPECT_EQ(info.m_DamageText->Text(), c.shown[0]);
        EXPECT_EQ(info.m_FireRateText->Text(), c.shown[1]);
        EXPECT_EQ(info.m_RangeText->Text(), c.shown[2]);
    }
}

// A projectile fired down +z at a wall 5 units ahead, with muzzle and hit effects that last 0.5 s.
class ProjectileMoveTest : public ::testing::Test {
protected:
    ProjectileMoveTest() {
        for (const char* effect : {"Muzzle", "Hit"})
            content.Write(std::string("templates/Effects/") + effect + ".json",
                          std::string(R"({"name": ")") + effect +
                              R"(", "components": [{"type": "ParticleEmitter", "fields": {"m_Duration": 0.5}}]})");
        auto& wall = world.Create("Wall");
        // The box is 1 unit deep and centred at 5.5, which puts its near face at z = 5.
        wall.GetTransform().SetPosition({0.0f, 0.0f, 5.5f});
        wall.AddComponent<Engine::BoxCollider>().m_Size = {4.0f, 4.0f, 1.0f};
    }
    // Speed and effects are filled in after the component is added, and no frame runs here, so the
    // caller's first frame is the one that starts the flight.
    ProjectileMove& Fire(float speed) {
        auto& object = world.Create("Projectile");
        object.AddComponent<Engine::SphereCollider>().m_Radius = 0.2f;
        auto& body = object.AddComponent<Engine::RigidBody>();
        body.m_UseGravity = false;  // a moving body: collisions are reported for it
        auto& projectile = object.AddComponent<ProjectileMove>();
        projectile.speed = speed;
        projectile.muzzlePrefab = Engine::TemplateRef{"Effects/Muzzle"};
        projectile.hitPrefab = Engine::TemplateRef{"Effects/Hit"};
        return projectile;
    }
    // Returns the first live object with that name, or null. Objects already marked for
    // destruction are passed over, so an effect counts as gone as soon as it is given up.
    Engine::SceneObject* Find(const std::string& name) {
        for (const auto& object : world.World().Objects())
            if (object->Name() == name && !object->IsDestroyPending()) return object.get();
        return nullptr;
    }

    // Must stay above world, whose initialiser asks it for the root folder; it also outlives the
    // world on destruction.
    Testing::TempContent content;
    Testing::TestWorld world{content.Root()};
};

TEST_F(ProjectileMoveTest, FliesAheadAndEndsAtItsFirstCollisionWithAHitEffect) {
    Engine::Handle<ProjectileMove> projectile(&Fire(10.0f));
    world.Frames(1);
    ASSERT_NE(Find("Muzzle(Clone)"), nullptr);
    EXPECT_NEAR(projectile->GetTransform().Position().z, 0.2f, 1e-4f);  // 10 a second, 0.02 s a frame

    // With radius 0.2 the sphere touches the wall when its centre is at 4.8, after 0.48 s or about
    // 24 frames. 31 frames in all leave room for that and for the muzzle effect's 0.5 s, while the
    // hit effect is still young.
    world.Frames(30);  // reaches the wall's face at z = 5 within half a second
    EXPECT_FALSE(projectile);
    Engine::SceneObject* hit = Find("Hit(Clone)");
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(hit->GetTransform().Position().z, 5.0f, 0.3f);
    EXPECT_EQ(Find("Muzzle(Clone)"), nullptr);  // its particles ran out after 0.5 s
    // 26 frames are 0.52 s, longer than the hit effect lasts, however late in the previous run it
    // appeared.
    world.Frames(26);
    EXPECT_EQ(Find("Hit(Clone)"), nullptr);
}

TEST_F(ProjectileMoveTest, WithoutSpeedItStaysAndSaysSo) {
    ProjectileMove& projectile = Fire(0.0f);
    world.Frames(3);
    // Compared exactly, since a projectile with speed 0 must not drift at all; gravity is off, so
    // nothing else pulls it.
    EXPECT_EQ(projectile.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_TRUE(world.Logged("info: No Speed"));
}

}  // namespace
