/*
 * Checks when trigger callbacks fire, on which objects and how often. Kinematic bodies are moved a
 * little each step through still volumes, while ContactRecorder components log the enter, stay and
 * exit events. The tests cover both sides of a pair, components switched off during a callback,
 * and the places where simple shapes begin and cease to overlap. The last test compares a sweep in
 * an otherwise empty world with the same sweep beside a falling body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;
using Testing::ContactRecorder;

// Where the mover's collider sits and which side is the trigger.
enum class Mover { SolidOnBody, SolidOnChild, TriggerOnBody };

// One row of the parameterised test. GoogleTest finds PrintTo through the argument's type and
// prints the name; without it a failure would show the raw bytes of the struct.
struct TriggerCase {
    const char* name;
    Mover mover;
    friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }
};

class KinematicThroughVolume : public ::testing::TestWithParam<TriggerCase> {};

// A kinematic body moved by its transform crosses a static volume: each side hears exactly one
// enter, then stays while they overlap, then exactly one exit.
TEST_P(KinematicThroughVolume, EntersOnceStaysAndExitsOnce) {
    Testing::TestWorld world;
    const Mover mover = GetParam().mover;

    SceneObject& gate = world.Create("Gate");
    gate.GetTransform().SetPosition({0, 0, 5});
    auto& box = gate.AddComponent<BoxCollider>();
    box.m_Size = {4, 4, 1};
    // Exactly one side of the pair is the trigger: the gate, unless the mover carries it.
    box.m_IsTrigger = mover != Mover::TriggerOnBody;
    auto& gateLog = gate.AddComponent<ContactRecorder>();

    SceneObject& runner = world.Create("Runner");
    auto& body = runner.AddComponent<RigidBody>();
    body.m_IsKinematic = true;
    auto& runnerLog = runner.AddComponent<ContactRecorder>();
    // The body and its recorder stay on the runner in all cases. Only the collider moves to a
    // child, so that case also shows that the body's object hears its child's contacts.
    SceneObject& shapeHolder = mover == Mover::SolidOnChild ? world.Create("Weapon", &runner.GetTransform()) : runner;
    shapeHolder.AddComponent<SphereCollider>().m_IsTrigger = mover == Mover::TriggerOnBody;

    // Events name the object that holds the collider, so the gate hears "Weapon" and not "Runner"
    // when the shape sits on the child.
    const std::string self = shapeHolder.Name();
    int overlappingSteps = 0;
    for (int step = 0; step <= 100; ++step) {
        const float z = 0.1f * static_cast<float>(step);
        runner.GetTransform().SetPosition({0, 0, z});
        world.Frames(1);
        // The gate spans z 4.5 to 5.5 and the sphere has radius 0.5, so they touch from 4.0 to
        // 6.0. The limits are 0.05 wider so that rounding cannot drop the steps at exactly 4.0 and
        // 6.0, which gives 21 steps.
        overlappingSteps += (z > 3.95f && z < 6.05f) ? 1 : 0;  // touching counts
    }

    for (auto* log : {&gateLog, &runnerLog}) {
        const std::string other = log == &gateLog ? self : "Gate";
        ASSERT_FALSE(log->events.empty());
        EXPECT_EQ(log->events.front(), "TriggerEnter " + other);
        EXPECT_EQ(log->events.back(), "TriggerExit " + other);
        EXPECT_EQ(log->Count("TriggerEnter " + other), 1);
        EXPECT_EQ(log->Count("TriggerExit " + other), 1);
        // The first overlapping step brings the enter instead of a stay, hence one less. A
        // difference of one is allowed because the steps that barely touch may be judged either
        // way.
        EXPECT_NEAR(log->Count("TriggerStay " + other), overlappingSteps - 1, 1);
        // Stays plus one enter and one exit must account for the whole log, so no collision
        // callback or event with another object can slip in.
        EXPECT_EQ(log->events.size(), static_cast<std::size_t>(log->Count("TriggerStay " + other) + 2));
    }
}

// The case name becomes part of the test name, so it must be unique and made only of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Physics, KinematicThroughVolume,
                         ::testing::Values(TriggerCase{"SolidOnBody", Mover::SolidOnBody},
                                           TriggerCase{"SolidOnChild", Mover::SolidOnChild},
                                           TriggerCase{"TriggerOnBody", Mover::TriggerOnBody}),
                         [](const auto& param) { return std::string(param.param.name); });

// Both boxes sit at the same place and overlap fully, but neither has a body, so the pair must
// stay silent.
TEST(PhysicsTriggers, StaticCollidersNeverTriggerEachOther) {
    Testing::TestWorld world;
    SceneObject& a = world.Create("A");
    a.AddComponent<BoxCollider>().m_IsTrigger = true;
    auto& log = a.AddComponent<ContactRecorder>();
    world.Create("B").AddComponent<BoxCollider>();
    world.Frames(3);
    EXPECT_TRUE(log.events.empty());
}

// A callback that disables a later component of the same object keeps that component from
// hearing the callback; one that disables the trigger itself ends the pair without an exit.
TEST(PhysicsTriggers, ComponentsTurnedOffMidDispatchAreNotCalled) {
    Testing::TestWorld world;
    // Switches off another component while the callback is still being handed out. The victim must
    // be set before the first step, since the pointer is used unchecked.
    struct Disabler : Component {
        Component* victim = nullptr;
        void OnTriggerEnter(Collider&) override { victim->SetEnabled(false); }
    };
    SceneObject& gate = world.Create("Gate");
    auto& box = gate.AddComponent<BoxCollider>();
    box.m_IsTrigger = true;
    // Added before the recorder, because the test relies on callbacks reaching the components in
    // that order.
    auto& disabler = gate.AddComponent<Disabler>();
    auto& silenced = gate.AddComponent<ContactRecorder>();
    disabler.victim = &silenced;

    SceneObject& runner = world.Create("Runner");
    runner.AddComponent<RigidBody>().m_IsKinematic = true;
    runner.AddComponent<SphereCollider>();
    auto& runnerLog = runner.AddComponent<ContactRecorder>();

    world.Frames(1);
    EXPECT_TRUE(silenced.events.empty());
    // Silencing one component on the gate must not take the event away from the other object.
    EXPECT_EQ(runnerLog.Count("TriggerEnter Gate"), 1);

    // The runner is still inside, so the pair ends because its trigger goes away and not because
    // the shapes part.
    box.SetEnabled(false);
    world.Frames(2);
    EXPECT_EQ(runnerLog.events.size(), 1u) << "no stay or exit once the trigger is gone";
}

// A trigger of each simple shape, swept in small steps along a line through a still shape of each
// kind, enters where the two begin to overlap and exits where they part: turned boxes meeting
// face to face and edge across edge, capsules along each axis, spheres.
TEST(PhysicsTriggers, EachShapeEntersAndExitsWhereTheShapesMeetAndPart) {
    // Enter and exit are measured from the starting point along the path, not as coordinates, so
    // that sweeps along different axes can share one check.
    struct TriggerSweepCase {
        const char* name;
        std::function<void(SceneObject&)> addStill, addMover;
        glm::vec3 stillDegrees, moverDegrees;
        glm::vec3 from, to;
        float enter, exit;  // distances along the way
    };
    // These helpers return a function that adds the shape later, once the case has its world.
    // Sizes are captured by value, because the helper's arguments are gone by then.
    const auto box = [](glm::vec3 size) { return [size](SceneObject& o) { o.AddComponent<BoxCollider>().m_Size = size; }; };
    const auto sphere = [](float radius) { return [radius](SceneObject& o) { o.AddComponent<SphereCollider>().m_Radius = radius; }; };
    const auto capsule = [](CapsuleAxis axis, float radius, float height) {
        return [=](SceneObject& o) {
            auto& c = o.AddComponent<CapsuleCollider>();
            c.m_Direction = axis;
            c.m_Radius = radius;
            c.m_Height = height;
        };
    };
    const float root2 = std::sqrt(2.0f);
    // Shapes meet when the gap between centres equals their combined reach. A box 2 wide turned by
    // 45 degrees reaches root 2, so with the mover's 0.5 the sweep from 4 away enters at about
    // 2.09. Spheres passing 1 off centre touch when 1.5 squared equals 1 plus x squared, so x is
    // sqrt(1.25). The upright capsule's lower end is centred at 1.2 - 1 = 0.2, which gives
    // sqrt(2.25 - 0.04) = sqrt(2.21).
    const TriggerSweepCase cases[] = {
        {"box past a box turned a quarter", box({2, 2, 2}), box({1, 1, 1}), {0, 45, 0}, {0, 0, 0}, {-4, 0, 0}, {4, 0, 0},
         4 - root2 - 0.5f, 4 + root2 + 0.5f},
        {"box edge across a box edge", box({2, 2, 2}), box({1, 1, 1}), {0, 0, 45}, {45, 0, 0}, {0, 4, 0}, {0, -4, 0},
         4 - 1.5f * root2, 4 + 1.5f * root2},
        {"sphere onto a box face", box({2, 2, 2}), sphere(0.5f), {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, {0, 0, 4}, 2.5f, 5.5f},
        {"capsule lying along X onto a box", box({2, 2, 2}), capsule(CapsuleAxis::X, 0.5f, 4), {0, 0, 0}, {0, 0, 0},
         {0, 4, 0}, {0, -4, 0}, 2.5f, 5.5f},
        {"capsule along X end on into a box", box({2, 2, 2}), capsule(CapsuleAxis::X, 0.5f, 4), {0, 0, 0}, {0, 0, 0},
         {-5, 0, 0}, {5, 0, 0}, 2.0f, 8.0f},
        {"capsules crossed", capsule(CapsuleAxis::Z, 0.5f, 4), capsule(CapsuleAxis::X, 0.25f, 2), {0, 0, 0}, {0, 0, 0},
         {0, 3, 0}, {0, -3, 0}, 2.25f, 3.75f},
        {"upright capsule's end past a sphere", sphere(1), capsule(CapsuleAxis::Y, 0.5f, 3), {0, 0, 0}, {0, 0, 0},
         {-4, 1.2f, 0}, {4, 1.2f, 0}, 4 - std::sqrt(2.21f), 4 + std::sqrt(2.21f)},
        {"sphere past a sphere", sphere(1), sphere(0.5f), {0, 0, 0}, {0, 0, 0}, {-4, 1, 0}, {4, 1, 0},
         4 - std::sqrt(1.25f), 4 + std::sqrt(1.25f)},
    };
    // Also the tolerance below, because an event can be noticed only at the first sample after the
    // true crossing, up to one stride late.
    constexpr float kStride = 0.02f;
    for (const TriggerSweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        SceneObject& still = world.Create("Still");
        still.GetTransform().SetEulerAngles(c.stillDegrees);
        c.addStill(still);
        SceneObject& mover = world.Create("Mover");
        mover.GetTransform().SetEulerAngles(c.moverDegrees);
        mover.AddComponent<RigidBody>().m_IsKinematic = true;
        c.addMover(mover);
        // The helpers make solid colliders, so the mover's is turned into the trigger here. Asking
        // for the base type Collider finds it whatever its shape.
        mover.GetComponent<Collider>()->m_IsTrigger = true;
        auto& log = mover.AddComponent<ContactRecorder>();

        const float length = glm::length(c.to - c.from);
        // Minus one means not seen yet. Only the first sighting is stored, and the counts after
        // the loop show that the pair did not part and meet again on the way.
        float entered = -1, exited = -1;
        for (float along = 0; along <= length; along += kStride) {
            mover.GetTransform().SetPosition(c.from + (c.to - c.from) * (along / length));
            world.Frames(1);
            if (entered < 0 && log.Count("TriggerEnter Still") > 0) entered = along;
            if (exited < 0 && log.Count("TriggerExit Still") > 0) exited = along;
        }
        EXPECT_EQ(log.Count("TriggerEnter Still"), 1);
        EXPECT_EQ(log.Count("TriggerExit Still"), 1);
        EXPECT_NEAR(entered, c.enter, kStride);
        EXPECT_NEAR(exited, c.exit, kStride);
    }
}

}  // namespace

// A kinematic body swept through a trigger gate hears the same callbacks and reports the same
// velocities whether or not a dynamic body elsewhere makes the simulation run its solver.
TEST(PhysicsSteps, AKinematicBodyMeetsTheSameWithOrWithoutADynamicBodyAround) {
    struct Run {
        std::vector<std::string> events;
        std::vector<glm::vec3> velocities;
    };
    const auto run = [](bool dynamicAround) {
        Testing::TestWorld world;
        SceneObject& gate = world.Create("Gate");
        gate.GetTransform().SetPosition({0, 0, 5});
        auto& box = gate.AddComponent<BoxCollider>();
        box.m_Size = {4, 4, 1};
        box.m_IsTrigger = true;
        SceneObject& runner = world.Create("Runner");
        auto& body = runner.AddComponent<RigidBody>();
        body.m_IsKinematic = true;
        runner.AddComponent<SphereCollider>();
        auto& log = runner.AddComponent<ContactRecorder>();
        // The extra scene stands 100 units away, so it cannot touch the runner or the gate. All it
        // adds is a dynamic body that falls onto a ground of its own.
        if (dynamicAround) {
            SceneObject& ground = world.Create("Ground");
            ground.GetTransform().SetPosition({100, -0.5f, 0});
            ground.AddComponent<BoxCollider>().m_Size = {10, 1, 10};
            SceneObject& ball = world.Create("Ball");
            ball.GetTransform().SetPosition({100, 2, 0});
            ball.AddComponent<RigidBody>();
            ball.AddComponent<SphereCollider>();
        }
        Run out;
        for (int step = 0; step <= 60; ++step) {
            // Sixty moves of 0.2 carry the runner to z 12, well past the gate, so the log holds
            // the exit too.
            body.MovePosition({0, 0, 0.2f * static_cast<float>(step)});
            world.Frames(1);
            out.velocities.push_back(body.Velocity());
        }
        out.events = log.events;
        return out;
    };
    const Run alone = run(false);
    const Run beside = run(true);
    ASSERT_FALSE(alone.events.empty());
    EXPECT_EQ(alone.events.front(), "TriggerEnter Gate");
    EXPECT_EQ(alone.events.back(), "TriggerExit Gate");
    EXPECT_EQ(alone.events, beside.events);
    ASSERT_EQ(alone.velocities.size(), beside.velocities.size());
    for (std::size_t i = 0; i < alone.velocities.size(); ++i) {
        SCOPED_TRACE(i);
        // Exact equality: both runs must derive the velocity in the same way, not merely come
        // close.
        EXPECT_EQ(alone.velocities[i], beside.velocities[i]);
    }
    // A move of 0.2 in a step of 0.02 seconds is a speed of 10, though no velocity was ever set on
    // the body.
    EXPECT_NEAR(alone.velocities[30].z, 0.2f / 0.02f, 1e-3f) << "its move over the step";
}
