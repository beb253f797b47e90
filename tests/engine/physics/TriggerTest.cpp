#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;
using Testing::ContactRecorder;

// Where the mover's collider sits and which side is the trigger.
enum class Mover { SolidOnBody, SolidOnChild, TriggerOnBody };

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
    box.m_IsTrigger = mover != Mover::TriggerOnBody;
    auto& gateLog = gate.AddComponent<ContactRecorder>();

    SceneObject& runner = world.Create("Runner");
    auto& body = runner.AddComponent<RigidBody>();
    body.m_IsKinematic = true;
    auto& runnerLog = runner.AddComponent<ContactRecorder>();
    SceneObject& shapeHolder = mover == Mover::SolidOnChild ? world.Create("Weapon", &runner.GetTransform()) : runner;
    shapeHolder.AddComponent<SphereCollider>().m_IsTrigger = mover == Mover::TriggerOnBody;

    const std::string self = shapeHolder.Name();
    int overlappingSteps = 0;
    for (int step = 0; step <= 100; ++step) {
        const float z = 0.1f * static_cast<float>(step);
        runner.GetTransform().SetPosition({0, 0, z});
        world.Frames(1);
        overlappingSteps += (z > 3.95f && z < 6.05f) ? 1 : 0;  // touching counts
    }

    for (auto* log : {&gateLog, &runnerLog}) {
        const std::string other = log == &gateLog ? self : "Gate";
        ASSERT_FALSE(log->events.empty());
        EXPECT_EQ(log->events.front(), "TriggerEnter " + other);
        EXPECT_EQ(log->events.back(), "TriggerExit " + other);
        EXPECT_EQ(log->Count("TriggerEnter " + other), 1);
        EXPECT_EQ(log->Count("TriggerExit " + other), 1);
        EXPECT_NEAR(log->Count("TriggerStay " + other), overlappingSteps - 1, 1);
        EXPECT_EQ(log->events.size(), static_cast<std::size_t>(log->Count("TriggerStay " + other) + 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, KinematicThroughVolume,
                         ::testing::Values(TriggerCase{"SolidOnBody", Mover::SolidOnBody},
                                           TriggerCase{"SolidOnChild", Mover::SolidOnChild},
                                           TriggerCase{"TriggerOnBody", Mover::TriggerOnBody}),
                         [](const auto& param) { return std::string(param.param.name); });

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
    struct Disabler : Component {
        Component* victim = nullptr;
        void OnTriggerEnter(Collider&) override { victim->SetEnabled(false); }
    };
    SceneObject& gate = world.Create("Gate");
    auto& box = gate.AddComponent<BoxCollider>();
    box.m_IsTrigger = true;
    auto& disabler = gate.AddComponent<Disabler>();
    auto& silenced = gate.AddComponent<ContactRecorder>();
    disabler.victim = &silenced;

    SceneObject& runner = world.Create("Runner");
    runner.AddComponent<RigidBody>().m_IsKinematic = true;
    runner.AddComponent<SphereCollider>();
    auto& runnerLog = runner.AddComponent<ContactRecorder>();

    world.Frames(1);
    EXPECT_TRUE(silenced.events.empty());
    EXPECT_EQ(runnerLog.Count("TriggerEnter Gate"), 1);

    box.SetEnabled(false);
    world.Frames(2);
    EXPECT_EQ(runnerLog.events.size(), 1u) << "no stay or exit once the trigger is gone";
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
        EXPECT_EQ(alone.velocities[i], beside.velocities[i]);
    }
    EXPECT_NEAR(alone.velocities[30].z, 0.2f / 0.02f, 1e-3f) << "its move over the step";
}
