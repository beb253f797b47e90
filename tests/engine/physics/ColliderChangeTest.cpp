#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// A shape standing at z 10, asleep after a few steps, is changed through its setters (or its
// object's layer); the step after, a solid-only ray along +Z on layer 0 finds it as changed.
TEST(PhysicsColliderChanges, ChangesMadeAfterItSettledAreSeenAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<Collider&(SceneObject&)> add;
        std::function<void(SceneObject&, Collider&)> change;
        std::optional<float> distance;  // none: the ray no longer finds it
    };
    const auto box = [](SceneObject& o) -> Collider& { return o.AddComponent<BoxCollider>(); };
    const auto sphere = [](SceneObject& o) -> Collider& { return o.AddComponent<SphereCollider>(); };
    const auto bodyPart = [](SceneObject& o) -> Collider& {
        o.AddComponent<RigidBody>().m_IsKinematic = true;
        return o.AddComponent<BoxCollider>();
    };
    const Case cases[] = {
        {"box resized", box, [](SceneObject&, Collider& c) { static_cast<BoxCollider&>(c).SetSize({1, 1, 3}); }, 8.5f},
        {"centre moved", box, [](SceneObject&, Collider& c) { c.SetCenter({0, 0, -2}); }, 7.5f},
        {"turned trigger", box, [](SceneObject&, Collider& c) { c.SetTrigger(true); }, std::nullopt},
        {"object on another layer", box, [](SceneObject& o, Collider&) { o.SetLayer(3); }, std::nullopt},
        {"sphere grown", sphere, [](SceneObject&, Collider& c) { static_cast<SphereCollider&>(c).SetRadius(2.0f); }, 8.0f},
        {"capsule laid along Z",
         [](SceneObject& o) -> Collider& { return o.AddComponent<CapsuleCollider>(); },
         [](SceneObject&, Collider& c) {
             auto& capsule = static_cast<CapsuleCollider&>(c);
             capsule.SetHeight(4.0f);
             capsule.SetDirection(CapsuleAxis::Z);
         },
         8.0f},
        {"part of a kinematic body resized", bodyPart,
         [](SceneObject&, Collider& c) { static_cast<BoxCollider&>(c).SetSize({1, 1, 5}); }, 7.5f},
        {"part of a kinematic body turned trigger", bodyPart, [](SceneObject&, Collider& c) { c.SetTrigger(true); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        SceneObject& object = world.Create("Shape");
        object.GetTransform().SetPosition({0, 0, 10});
        Collider& collider = c.add(object);
        PhysicsWorld& physics = world.Runtime().GetPhysics();
        world.Frames(3);
        const auto ray = [&] {
            return physics.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::Of({0}), QueryTriggers::Ignore);
        };
        ASSERT_TRUE(ray());

        c.change(object, collider);
        world.Frames(1);
        const auto hit = ray();
        ASSERT_EQ(hit.has_value(), c.distance.has_value());
        if (hit) {
            EXPECT_NEAR(hit->distance, *c.distance, 1e-3f);
        }
    }
}

// A static collider moved again and again, its transform read by others in between (as scripts
// and the renderer do), is found where it is after every step.
TEST(PhysicsColliderChanges, AStaticColliderMovedEveryFewStepsIsAlwaysFoundWhereItIs) {
    Testing::TestWorld world;
    SceneObject& grandparent = world.Create("Grandparent");
    SceneObject& parent = world.Create("Parent", &grandparent.GetTransform());
    SceneObject& crate = world.Create("Crate", &parent.GetTransform());
    crate.AddComponent<BoxCollider>();
    PhysicsWorld& physics = world.Runtime().GetPhysics();
    const auto foundAt = [&](float x) {
        const auto hit = physics.Raycast({x, 0, -5}, {0, 0, 1}, 10.0f);
        return hit && hit->collider->ObjectName() == "Crate";
    };
    world.Frames(2);
    ASSERT_TRUE(foundAt(0.0f));
    const std::function<void()> moves[] = {
        [&] { crate.GetTransform().SetLocalPosition({3, 0, 0}); },
        [&] { parent.GetTransform().SetLocalPosition({3, 0, 0}); },  // the crate at 6
        [&] {
            (void)crate.GetTransform().Position();
            grandparent.GetTransform().SetLocalPosition({3, 0, 0});  // 9
        },
        [&] {
            (void)parent.GetTransform().Position();
            grandparent.GetTransform().SetLocalPosition({6, 0, 0});  // 12
            (void)crate.GetTransform().Position();
            parent.GetTransform().SetLocalPosition({6, 0, 0});  // 15
        },
        [&] { crate.GetTransform().SetParent(nullptr); },  // stays at 15
        [&] { grandparent.GetTransform().SetLocalPosition({0, 0, 0}); },  // no longer its parent
        [&] { crate.GetTransform().SetLocalPosition({18, 0, 0}); },
    };
    const float expected[] = {3, 6, 9, 15, 15, 15, 18};
    float previous = 0.0f;
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        SCOPED_TRACE(i);
        moves[i]();
        world.Frames(2);
        EXPECT_TRUE(foundAt(expected[i]));
        if (expected[i] != previous) {
            EXPECT_FALSE(foundAt(previous)) << "not left behind";
        }
        previous = expected[i];
    }
}

// A static crate put under a body becomes its solid shape: the body, which had none and fell
// through everything, now lands on the ground. Taken out again, the crate stays where it was and
// the body falls on without it.
TEST(PhysicsColliderChanges, AColliderPutUnderABodyBecomesItsShape) {
    Testing::TestWorld world;
    SceneObject& ground = world.Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().m_Size = {20, 1, 20};
    SceneObject& carrier = world.Create("Carrier");
    carrier.GetTransform().SetPosition({0, 3, 0});
    auto& body = carrier.AddComponent<RigidBody>();
    body.m_UseGravity = false;
    SceneObject& crate = world.Create("Crate");
    crate.GetTransform().SetPosition({0, 3, 0});
    crate.AddComponent<BoxCollider>();
    world.Frames(3);

    crate.GetTransform().SetParent(&carrier.GetTransform());
    body.m_UseGravity = true;
    world.Frames(100);
    EXPECT_NEAR(carrier.GetTransform().Position().y, 0.5f, 0.05f) << "resting on the ground on its crate";

    crate.GetTransform().SetParent(nullptr);
    world.Frames(60);
    EXPECT_LT(carrier.GetTransform().Position().y, -1.0f) << "nothing solid left to stand on";
    const auto hit = world.Runtime().GetPhysics().Raycast({0, 0.5f, -5}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->ObjectName(), "Crate") << "left where it was taken off";
}

}  // namespace
