/*
 * Checks that a sphere cast using a kept CastPath reports the same hits as a plain cast while the
 * world changes around it. FlyAlongside moves a bullet forward step by step, applies a change,
 * runs a frame and then makes both casts from the same place. The path lives through the whole
 * flight, so anything it remembers from earlier steps has to survive or be renewed. The cases also
 * name the first object that must be hit, since two casts that agree could both be wrong.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CastPath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

constexpr float kPathStepLength = 0.5f;  // a bullet's travel in one step
constexpr float kPathRadius = 0.1f;

// The crate reaches 1 m to each side and 0.5 m along the flight. One at z 10 has its near face at
// 9.5, which the bullet of radius 0.1 touches at 9.4, during step 18 (9.0 to 9.5).
SceneObject& AddPathCrate(Testing::TestWorld& world, const char* name, const glm::vec3& at, int layer = 0) {
    SceneObject& object = world.Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(at);
    object.AddComponent<BoxCollider>().m_Size = {2, 2, 1};
    return object;
}

// A bullet flying along +Z from the origin casts one step ahead each step, once with a kept path
// and once plainly: whatever changes in the world on the way, the two must report the same hit.
// Returns the name of the first thing hit, if any.
std::optional<std::string> FlyAlongside(Testing::TestWorld& world, CastPath& path, int steps, LayerMask layers,
                                        const std::function<void(int step)>& change) {
    PhysicsWorld& physics = world.Runtime().GetPhysics();
    std::optional<std::string> first;
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // The change comes before the frame and both casts after it, so each step already has to
        // see its own change.
        change(step);
        world.Frames(1);
        const glm::vec3 at{0, 0, kPathStepLength * static_cast<float>(step)};
        // The same path goes in at each step, while the plain cast below starts from nothing and
        // serves as the reference.
        const auto kept = physics.SphereCast(path, at, kPathRadius, {0, 0, 1}, kPathStepLength, layers);
        const auto plain = physics.SphereCast(at, kPathRadius, {0, 0, 1}, kPathStepLength, layers);
        EXPECT_EQ(kept.has_value(), plain.has_value());
        if (!kept || !plain) continue;
        EXPECT_EQ(kept->collider, plain->collider);
        // Compared exactly, without a tolerance: keeping a path may not alter the result even by
        // rounding.
        EXPECT_EQ(kept->distance, plain->distance);
        if (!first) first = kept->collider->ObjectName();
    }
    return first;
}

TEST(PhysicsPathCast, SeesEveryChangeAlongTheWay) {
    struct PathCastCase {
        const char* name;
        std::function<void(Testing::TestWorld& world, int step)> change;
        const char* expected;  // the first thing hit; nullptr: nothing
        LayerMask layers = LayerMask::Everything();
    };
    // A crate ahead at z 10 stands in the way of the first stretch the path keeps; one at z 30 is
    // past it.
    const PathCastCase cases[] = {
        {"nothing changes",
         [](Testing::TestWorld& w, int step) {
             if (step == 0) AddPathCrate(w, "Crate", {0, 0, 10});
         },
         "Crate"},
        {"set down ahead after the path was found",
         [](Testing::TestWorld& w, int step) {
             if (step == 5) AddPathCrate(w, "Late", {0, 0, 10});
         },
         "Late"},
        {"taken out of the way",
         [](Testing::TestWorld& w, int step) {
             if (step == 0) AddPathCrate(w, "Crate", {0, 0, 10});
             if (step == 5) w.World().Destroy(*w.World().FindByName("Crate"));
         },
         nullptr},
        {"moved out of the way",
         [](Testing::TestWorld& w, int step) {
             if (step == 0) AddPathCrate(w, "Crate", {0, 0, 10});
             // At x 5 the crate spans 4 to 6, well clear of the bullet. It moves in step 5, when
             // the bullet is only at z 2.5.
             if (step == 5) w.World().FindByName("Crate")->GetTransform().SetPosition({5, 0, 10});
         },
         nullptr},
        {"moved into the way",
         [](Testing::TestWorld& w, int step) {
             if (step == 0) AddPathCrate(w, "Crate", {5, 0, 10});
             if (step == 5) w.World().FindByName("Crate")->GetTransform().SetPosition({0, 0, 10});
         },
         "Crate"},
        {"crossing the way as it flies",
         [](Testing::TestWorld& w, int step) {
             // At step 18 the crate is at x -0.6, so its 1 m half width covers the way just as the
             // bullet arrives.
             if (step == 0) AddPathCrate(w, "Crossing", {-6, 0, 10});
             else w.World().FindByName("Crossing")->GetTransform().SetPosition({-6.0f + 0.3f * static_cast<float>(step), 0, 10});
         },
         "Crossing"},
        {"a body crossing the way",
         [](Testing::TestWorld& w, int step) {
             if (step != 0) return;
             SceneObject& body = AddPathCrate(w, "Body", {-6, 0, 10});
             auto& rigid = body.AddComponent<RigidBody>();
             rigid.m_UseGravity = false;
             // By step 18 the body has moved for 19 frames of 0.02 s, about 6.3 m, which puts it
             // near x 0.3. Unlike the crate above, it is moved by the simulation and not by its
             // transform.
             rigid.SetVelocity({16.5f, 0, 0});  // across the way as the bullet gets there
         },
         "Body"},
        {"past the first stretch",
         [](Testing::TestWorld& w, int step) {
             // Its near face at 29.5 is reached in step 58, which is why the flights last 70
             // steps, or 35 m.
             if (step == 0) AddPathCrate(w, "Far", {0, 0, 30});
         },
         "Far"},
        {"put on a layer the cast asks for",
         [](Testing::TestWorld& w, int step) {
             // Layer 3 is the one this case's mask leaves out, so the crate can only be hit after
             // the switch to layer 0.
             if (step == 0) AddPathCrate(w, "Crate", {0, 0, 10}, 3);
             if (step == 5) w.World().FindByName("Crate")->SetLayer(0);
         },
         "Crate", ~LayerMask::Of({3})},
    };
    for (const PathCastCase& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        // A new path and world for each case, so that nothing kept from one flight can affect the
        // next.
        CastPath path;
        const auto first = FlyAlongside(world, path, 70, c.layers, [&](int step) { c.change(world, step); });
        // A missing hit and a null expectation both become "nothing", so they can be compared as
        // text.
        EXPECT_EQ(first.value_or("nothing"), c.expected ? c.expected : "nothing");
    }
}

TEST(PhysicsPathCast, APathTakenToAnotherWorldFindsThatWorldsColliders) {
    // Declared outside the block so that it outlives the first world and enters the second with
    // whatever it kept.
    CastPath path;
    {
        Testing::TestWorld before;
        AddPathCrate(before, "Elsewhere", {0, 0, 3});
        // Four steps end at z 2, short of the crate's face at 2.5, so nothing is hit although the
        // crate stands close ahead.
        EXPECT_EQ(FlyAlongside(before, path, 4, LayerMask::Everything(), [](int) {}), std::nullopt);
    }
    Testing::TestWorld after;
    AddPathCrate(after, "Here", {0, 0, 3});
    // The flight starts again from the origin and meets the crate in step 4. Both crates stand at
    // the same place, so the name tells which world the hit came from.
    EXPECT_EQ(FlyAlongside(after, path, 8, LayerMask::Everything(), [](int) {}).value_or("nothing"), "Here");
}

}  // namespace
