/*
 * Checks what queries and callbacks report when a collider is destroyed, disabled or deactivated
 * and then brought back. The fixture settles a box inside a sensor's trigger, so each test begins
 * with one enter already logged. Rays show whether the box can be found, and the recorder on the
 * sensor shows which callbacks came.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/ContactRecorder.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// A target box (child of "Crate") inside a kinematic sensor's trigger, seen by a ray along +Z.
class PhysicsLifetime : public ::testing::Test {
protected:
    PhysicsLifetime() {
        crate.GetTransform().SetPosition({0, 0, 5});
        world.Create("Box", &crate.GetTransform()).AddComponent<BoxCollider>();
        sensor.GetTransform().SetPosition({0, 0, 5});
        sensor.AddComponent<RigidBody>().m_IsKinematic = true;
        sensor.AddComponent<SphereCollider>().m_IsTrigger = true;
        world.Frames(2);
    }
    bool RayHits() {
        // Triggers are ignored because the sensor's sphere surrounds the box and would otherwise
        // be hit in its place.
        return world.Runtime().GetPhysics().Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Everything(), QueryTriggers::Ignore).has_value();
    }

    // The order of these members matters: each initializer below uses a member declared above it,
    // and all are ready before the constructor body runs.
    Testing::TestWorld world;
    SceneObject& crate = world.Create("Crate");
    SceneObject& sensor = world.Create("Sensor");
    Testing::ContactRecorder& log = sensor.AddComponent<Testing::ContactRecorder>();
};

TEST_F(PhysicsLifetime, DestroyingAnObjectRemovesItsColliders) {
    ASSERT_TRUE(RayHits());
    ASSERT_EQ(log.Count("TriggerEnter Box"), 1);
    world.World().Destroy(crate);
    const std::size_t heard = log.events.size();
    world.Frames(3);
    EXPECT_FALSE(RayHits());
    EXPECT_EQ(log.events.size(), heard) << "no callbacks once the destroy is asked for, not even an exit";
    EXPECT_TRUE(world.Runtime().GetPhysics().OverlapSphere({0, 0, 5}, 1.0f).size() == 1u) << "only the sensor is left";
}

TEST_F(PhysicsLifetime, DisabledAndDeactivatedCollidersLeaveAndComeBack) {
    SceneObject& box = crate.GetTransform().Child(0)->Owner();
    for (const bool byComponent : {true, false}) {
        SCOPED_TRACE(byComponent ? "component disabled" : "object deactivated");
        const auto setOn = [&](bool on) {
            if (byComponent)
                box.GetComponent<BoxCollider>()->SetEnabled(on);
            else
                box.SetActive(on);
        };
        // Taken anew in each pass, as the log is never cleared: it is 1 in the first and 2 in the
        // second.
        const int enters = log.Count("TriggerEnter Box");
        setOn(false);
        // No frame has run since the switch, so the collider must leave the queries at once.
        EXPECT_FALSE(RayHits());
        world.Frames(2);
        setOn(true);
        EXPECT_TRUE(RayHits()) << "queries see a collider as soon as it is enabled";
        world.Frames(1);
        EXPECT_EQ(log.Count("TriggerEnter Box"), enters + 1) << "coming back is a new enter";
        EXPECT_EQ(log.Count("TriggerExit Box"), 0) << "leaving the world is not an exit";
    }
}

}  // namespace
