/*
 * Runs small scenes for a fixed number of steps and compares the bodies' motion and collision
 * callbacks with values worked out by hand. AddBall supplies the usual body, and ContactRecorder
 * components log what each object hears. Two tests fly the same body with and without a solid
 * shape, since both ways of moving it must agree. The last test runs one scene twice and demands
 * identical positions.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;
using Testing::ContactRecorder;
// One call of Frames(1) advances the bodies by one step of this length, so expected speeds and
// distances are written as multiples of it.
constexpr float kDt = Time::kFixedStep;

// The sphere keeps its default radius of 0.5, which the resting heights below rely on. Gravity is
// off unless asked for, and angular drag is zero so that a spin can be compared with an exact
// value. The returned body belongs to the world and must not be used after it is gone.
RigidBody& AddBall(Testing::TestWorld& world, const std::string& name, glm::vec3 position, float mass,
                   bool gravity = false) {
    SceneObject& object = world.Create(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<SphereCollider>();
    auto& body = object.AddComponent<RigidBody>();
    body.m_Mass = mass;
    body.m_UseGravity = gravity;
    body.m_AngularDrag = 0.0f;
    return body;
}

TEST(PhysicsBodies, EachForceModeChangesVelocityByItsRule) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step, for 10 along X on a mass of 2
    };
    // Force is scaled by the step and divided by the mass, and each other mode drops one or both
    // of these. With 10 on a mass of 2 and a step of 0.02 the speeds are 0.1, 0.2, 5 and 10.
    const Case cases[] = {
        {ForceMode::Force, 10.0f * kDt / 2.0f},
        {ForceMode::Acceleration, 10.0f * kDt},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Testing::TestWorld world;
        RigidBody& body = AddBall(world, "Ball", {0, 0, 0}, 2.0f);
        body.AddForce({10, 0, 0}, c.mode);
        world.Frames(1);
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-5f);
        // A second step without a new call must leave the speed alone, which shows that the stored
        // force was cleared after its first use.
        world.Frames(1);
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-5f) << "applied once, not every step";
        // The new speed already moves the body within the step that applies it, so two steps count
        // in full: 2 * 0.02 * 5 = 0.2 for the impulse. Moving first and then changing the speed
        // would give half of that.
        EXPECT_NEAR(body.GetTransform().Position().x, 2.0f * kDt * c.expected, 1e-4f);
    }
}

TEST(PhysicsBodies, ImpulsesActAtOnce) {
    Testing::TestWorld world;
    RigidBody& body = AddBall(world, "Ball", {0, 0, 0}, 2.0f);
    body.AddForce({0, 4, 0}, ForceMode::Impulse);
    // An impulse of 4 on a mass of 2 adds a speed of 2 inside the call itself.
    EXPECT_NEAR(body.Velocity().y, 2.0f, 1e-6f) << "readable before the step";
    body.AddTorque({0, 1, 0}, ForceMode::Impulse);
    world.Frames(1);
    const glm::vec3 inertia = body.InertiaTensor();
    // A solid ball has 2/5 of mass times radius squared: 0.4 * 2 * 0.25 = 0.2. A unit of angular
    // impulse therefore gives a spin of 1 / 0.2 = 5 radians per second.
    EXPECT_NEAR(inertia.y, 0.4f * 2.0f * 0.25f, 1e-5f);  // a solid ball of radius 0.5
    EXPECT_NEAR(body.AngularVelocity().y, 1.0f / inertia.y, 1e-3f);
    EXPECT_NEAR(body.AngularVelocity().x, 0.0f, 1e-6f);
}

TEST(PhysicsBodies, FallsLandsAndReportsTheCollision) {
    Testing::TestWorld world;
    SceneObject& ground = world.Create("Ground");
    // Centred at -0.5 and 1 thick, the ground has its top at y 0, so a ball at rest has its centre
    // at its radius, 0.5.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().m_Size = {20, 1, 20};
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    RigidBody& ball = AddBall(world, "Ball", {0, 3, 0}, 1.0f, true);
    auto& ballLog = ball.GetSceneObject().AddComponent<ContactRecorder>();

    // The ball drops 2.5 before touching, about 0.7 seconds or 36 steps; the rest of the 100 steps
    // let it settle.
    world.Frames(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f) << "resting on the ground";
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-4f);
    ASSERT_FALSE(ballLog.collisions.empty());
    EXPECT_EQ(ballLog.events.front(), "CollisionEnter Ground");
    // Resting contact must not count as a new collision, even if the ball settles with small
    // movements.
    EXPECT_EQ(ballLog.Count("CollisionEnter Ground"), 1);
    const Collision& hit = ballLog.collisions.front();
    // The other side's body is null for a static collider, so a handler has to check it before
    // use.
    EXPECT_EQ(hit.rigidBody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "from the ground towards the ball";
    // The speed after a fall of 2.5 is sqrt(2 * 9.81 * 2.5), about 7. It is positive although the
    // ball moves down, because it is the other side's velocity minus one's own. The wide tolerance
    // leaves room for the speed being sampled at whole steps.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 2.5f), 0.5f);
    ASSERT_FALSE(groundLog.collisions.empty());
    EXPECT_EQ(groundLog.collisions.front().rigidBody, &ball);
    // Each side gets the normal pointing towards itself, so the ground sees the ball's normal
    // reversed.
    EXPECT_NEAR(groundLog.collisions.front().contacts[0].normal.y, -1.0f, 1e-3f);
}

// Colliders on children of a body make one compound body; each reports as itself, to its own
// object and to the body's.
TEST(PhysicsBodies, ChildCollidersMoveWithTheirBodyAndReportAsThemselves) {
    Testing::TestWorld world;
    SceneObject& ground = world.Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().m_Size = {20, 1, 20};
    auto& groundLog = ground.AddComponent<ContactRecorder>();

    SceneObject& robot = world.Create("Robot");
    robot.GetTransform().SetPosition({0, 3, 0});
    auto& body = robot.AddComponent<RigidBody>();
    // Without frozen rotation the tall robot could tip over on its round foot, and the hat might
    // then reach the ground.
    body.m_Constraints = RigidBodyConstraints::FreezeRotation;
    auto& robotLog = robot.AddComponent<ContactRecorder>();
    SceneObject& foot = world.Create("Foot", &robot.GetTransform());
    // The foot hangs 1 below the robot and has radius 0.5, so the robot stands at 1 + 0.5 = 1.5.
    foot.GetTransform().SetLocalPosition({0, -1, 0});
    foot.AddComponent<SphereCollider>();
    auto& footLog = foot.AddComponent<ContactRecorder>();
    SceneObject& hat = world.Create("Hat", &robot.GetTransform());
    hat.GetTransform().SetLocalPosition({0, 1, 0});
    hat.AddComponent<BoxCollider>();

    world.Frames(100);
    EXPECT_NEAR(robot.GetTransform().Position().y, 1.5f, 0.05f) << "standing on its foot";
    EXPECT_EQ(groundLog.Count("CollisionEnter Foot"), 1);
    EXPECT_EQ(groundLog.Count("CollisionEnter Hat"), 0);
    EXPECT_EQ(groundLog.Count("CollisionEnter Robot"), 0) << "the body's object has no collider of its own";
    ASSERT_FALSE(groundLog.collisions.empty());
    // The event names the foot, whose collider touched, while the body given is the one on the
    // parent.
    EXPECT_EQ(groundLog.collisions.front().rigidBody, &body);
    EXPECT_EQ(footLog.Count("CollisionEnter Ground"), 1);
    EXPECT_EQ(robotLog.Count("CollisionEnter Ground"), 1);
}

TEST(PhysicsBodies, DynamicBodiesPassThroughTriggers) {
    Testing::TestWorld world;
    SceneObject& gate = world.Create("Gate");
    gate.GetTransform().SetPosition({0, 0, 5});
    auto& box = gate.AddComponent<BoxCollider>();
    box.m_IsTrigger = true;
    box.m_Size = {4, 4, 1};
    auto& gateLog = gate.AddComponent<ContactRecorder>();
    // With radius 0.5 the bullet overlaps the gate from z 4 to 6. At 0.2 a step it spends several
    // steps inside, so it cannot jump over the volume.
    RigidBody& bullet = AddBall(world, "Bullet", {0, 0, 0}, 1.0f);
    bullet.SetVelocity({0, 0, 10});

    world.Frames(100);
    // 100 steps of 0.02 seconds at speed 10 make exactly 20; any push from the gate would show
    // here.
    EXPECT_NEAR(bullet.GetTransform().Position().z, 20.0f, 1e-3f) << "not slowed by the trigger";
    EXPECT_NEAR(bullet.Velocity().z, 10.0f, 1e-4f);
    EXPECT_EQ(gateLog.Count("TriggerEnter Bullet"), 1);
    EXPECT_EQ(gateLog.Count("TriggerExit Bullet"), 1);
}

TEST(PhysicsBodies, ConstraintsAndKinematicBodiesHoldStill) {
    Testing::TestWorld world;
    RigidBody& frozen = AddBall(world, "Frozen", {0, 5, 0}, 1.0f, true);
    // Gravity stays on, so the height holds only because of the constraint. The push along X shows
    // that the other axes remain free: 10 steps at speed 1 cover 0.2.
    frozen.m_Constraints = RigidBodyConstraints::FreezePositionY | RigidBodyConstraints::FreezeRotation;
    frozen.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    RigidBody& kinematic = AddBall(world, "Kinematic", {5, 5, 0}, 1.0f, true);
    kinematic.m_IsKinematic = true;
    world.Frames(10);
    EXPECT_FLOAT_EQ(frozen.GetTransform().Position().y, 5.0f);
    EXPECT_NEAR(frozen.GetTransform().Position().x, 10 * kDt, 1e-4f);
    EXPECT_FLOAT_EQ(kinematic.GetTransform().Position().y, 5.0f);
}

// A body with no solid shape (only a trigger, or no collider) can touch nothing, and is moved apart
// from the simulated world: in free flight it must move exactly as far as a solid one, turn as a
// solid one, and its trigger must still meet the world.
TEST(PhysicsBodies, ABodyWithoutASolidShapeFliesLikeASolidOne) {
    enum class Shape { Solid, Trigger, None };
    // Runs one flight and returns its end state. Gravity, both drags, a force and a torque all
    // act, so that a difference in any of them shows up in the result.
    const auto fly = [](Shape shape) {
        Testing::TestWorld world;
        SceneObject& gate = world.Create("Gate");
        // The gate spans x 1.5 to 2.5 and the shot starts with its edge at 0.5, so it begins
        // outside and has to enter during the flight.
        gate.GetTransform().SetPosition({2, 0, 0});
        auto& box = gate.AddComponent<BoxCollider>();
        box.m_IsTrigger = true;
        box.m_Size = {1, 20, 20};
        auto& gateLog = gate.AddComponent<ContactRecorder>();
        SceneObject& object = world.Create("Shot");
        object.GetTransform().SetPosition({0, 10, 0});
        // With Shape::None no collider is added at all, and so the gate has nothing to report.
        if (shape != Shape::None) object.AddComponent<SphereCollider>().m_IsTrigger = shape == Shape::Trigger;
        auto& body = object.AddComponent<RigidBody>();
        body.m_UseGravity = true;
        body.m_Drag = 0.5f;
        body.m_AngularDrag = 0.5f;
        body.SetVelocity({6, 2, 0});
        body.AddForce({0, 0, 30});
        body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
        world.Frames(40);
        return std::tuple{body.GetTransform().Position(), body.Velocity(), body.GetTransform().Rotation(),
                          gateLog.Count("TriggerEnter Shot")};
    };
    const auto [position, velocity, rotation, entered] = fly(Shape::Solid);
    // These checks make sure the solid flight really moved; otherwise the comparisons below would
    // pass for bodies that all stood still.
    EXPECT_LT(position.y, 9.0f) << "it fell";
    EXPECT_GT(position.z, 0.1f) << "the force moved it";
    EXPECT_EQ(entered, 1);
    const struct {
        Shape shape;
        const char* name;
        int entered;
    } cases[] = {{Shape::Trigger, "trigger only", 1}, {Shape::None, "no collider", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [p, v, r, e] = fly(c.shape);
        EXPECT_NEAR(glm::distance(p, position), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::distance(v, velocity), 0.0f, 1e-4f);
        // A quaternion and its negative stand for the same rotation, hence the absolute value of
        // the dot product.
        EXPECT_NEAR(std::abs(glm::dot(r, rotation)), 1.0f, 1e-5f);
        EXPECT_EQ(e, c.entered);
    }
}

// A body outside the simulated world that neither falls, is pushed nor turns (a bullet) slides on
// its own: as far as a solid one, its rotation kept to the bit; once something turns it, it turns
// as a solid one does.
TEST(PhysicsBodies, ABodyWithoutASolidShapeSlidesAndTurnsLikeASolidOne) {
    // Turned about a slanted axis so that all four components are non-zero. A needless
    // renormalising or integration of the rotation would then be likely to change some bits.
    const glm::quat aimed = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3)));
    const auto fly = [&](bool solid) {
        Testing::TestWorld world;
        SceneObject& object = world.Create("Shot");
        object.GetTransform().SetPosition({0, 10, 0});
        object.GetTransform().SetRotation(aimed);
        // Read back from the transform so that the exact comparison is made with what it reports,
        // whatever rounding setting it involved.
        const glm::quat set = object.GetTransform().Rotation();
        object.AddComponent<SphereCollider>().m_IsTrigger = !solid;
        auto& body = object.AddComponent<RigidBody>();
        body.m_UseGravity = false;
        body.m_Drag = 0.5f;
        body.SetVelocity({6, 2, -30});
        world.Frames(30);
        const glm::vec3 slid = object.GetTransform().Position();
        const glm::quat kept = object.GetTransform().Rotation();
        // From here the body can no longer merely slide; the change has to keep the position and
        // speed it has reached.
        body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
        world.Frames(10);
        return std::tuple{slid, kept == set, object.GetTransform().Position(), object.GetTransform().Rotation(),
                          body.Velocity()};
    };
    const auto [slid, solidKept, position, rotation, velocity] = fly(true);
    const auto [freeSlid, freeKept, freePosition, freeRotation, freeVelocity] = fly(false);
    EXPECT_NEAR(glm::distance(freeSlid, slid), 0.0f, 1e-4f);
    EXPECT_LT(slid.z, -10.0f) << "it flew";
    EXPECT_TRUE(freeKept) << "sliding leaves the rotation as set";
    EXPECT_NEAR(glm::distance(freePosition, position), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(freeVelocity, velocity), 0.0f, 1e-4f);
    // Ten steps at 2 radians per second turn it by about 0.4 radians before drag, and the dot
    // product is the cosine of half that, about 0.98.
    EXPECT_LT(std::abs(glm::dot(freeRotation, aimed)), 0.999f) << "the torque turned it";
    EXPECT_NEAR(std::abs(glm::dot(freeRotation, rotation)), 1.0f, 1e-5f);
}

// A trigger-only body falls through the ground; the moment its sphere turns solid it lands.
TEST(PhysicsBodies, ABodyWhoseTriggerTurnsSolidLands) {
    Testing::TestWorld world;
    SceneObject& ground = world.Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().m_Size = {20, 1, 20};
    RigidBody& ball = AddBall(world, "Ball", {0, 3, 0}, 1.0f, true);
    auto& sphere = *ball.GetSceneObject().GetComponent<SphereCollider>();
    sphere.m_IsTrigger = true;
    // After 1.2 seconds of free fall the ball would be near y -4, well below the ground.
    world.Frames(60);
    EXPECT_LT(ball.GetTransform().Position().y, -0.5f) << "a trigger does not stand on anything";
    // The ball is lifted clear before it turns solid, so it doesn't become solid below the ground.
    // Its speed is cleared as well, or it would keep the nearly 12 units per second gained in the
    // fall.
    ball.GetTransform().SetPosition({0, 3, 0});
    ball.SetVelocity({0, 0, 0});
    sphere.m_IsTrigger = false;
    world.Frames(100);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f) << "resting on the ground";
}

// The same scene twice gives the same poses to the last bit.
TEST(PhysicsBodies, SimulationIsDeterministic) {
    const auto run = [] {
        Testing::TestWorld world;
        world.Create("Ground").AddComponent<BoxCollider>().m_Size = {20, 1, 20};
        std::vector<RigidBody*> balls;
        for (int i = 0; i < 12; ++i) {
            const float f = static_cast<float>(i);
            // Neighbouring centres are about 1.14 apart and the balls have diameter 1, so none
            // overlap at the start. The sideways offsets let them strike each other off centre as
            // they fall.
            balls.push_back(&AddBall(world, "Ball" + std::to_string(i), {0.3f * f, 1.0f + 1.1f * f, 0.1f * f}, 1.0f, true));
        }
        world.Frames(150);
        std::vector<glm::vec3> poses;
        // Positions are copied out because the balls go away with the world when the lambda
        // returns.
        for (RigidBody* ball : balls) poses.push_back(ball->GetTransform().Position());
        return poses;
    };
    // Compared with exact equality, not a tolerance: a result that depended on addresses or on
    // state left from the first run could fail here.
    EXPECT_EQ(run(), run());
}

}  // namespace
