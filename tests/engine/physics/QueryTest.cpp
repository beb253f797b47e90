/*
 * Checks that ray, sphere, box and overlap queries return the right colliders, nearest first and
 * at the right distance. The fixture lines up one trigger and three solid boxes along +Z, so
 * expected names and distances follow from simple sums on their positions. Its tests query
 * straight after building the scene, without a simulation step. The static collider test is the
 * one that steps, because it checks that a step carries moved boxes along. The overlap test builds
 * its own row of balls to check the result cap.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Along +Z from the origin: a trigger gate (layer 5) at z 3, then solid boxes at z 6 (layer 0),
// z 9 (layer 3) and z 12 (layer 4), each 1 deep.
class PhysicsQueries : public ::testing::Test {
protected:
    PhysicsQueries() {
        // Created nearest first, the order in which the all-hits tests expect the names back.
        AddBox("Gate", 3.0f, 5, true);
        AddBox("Near", 6.0f, 0, false);
        AddBox("Middle", 9.0f, 3, false);
        AddBox("Far", 12.0f, 4, false);
    }
    // The box is 1 deep and centred on z, so its near face stands at z - 0.5: 2.5 for the gate at
    // 3. At 4 wide and high it is hit by any of the thin casts fired along the Z axis.
    void AddBox(const std::string& name, float z, int layer, bool trigger) {
        SceneObject& object = world.Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition({0, 0, z});
        auto& box = object.AddComponent<BoxCollider>();
        box.m_Size = {4, 4, 1};
        box.m_IsTrigger = trigger;
    }
    PhysicsWorld& Physics() { return world.Runtime().GetPhysics(); }

    Testing::TestWorld world;
};

TEST_F(PhysicsQueries, SphereCastReportsTheFirstHit) {
    // Distance is how far the sphere's centre travels, not where it touches: the face at 2.5 less
    // the radius 0.5 gives 2.0, while the hit point itself lies on the face.
    const auto hit = Physics().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->ObjectName(), "Gate") << "queries hit triggers unless told not to";
    EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);  // the sphere's front touches the gate's face at z 2.5
    EXPECT_NEAR(hit->point.z, 2.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    // With triggers ignored the sweep passes through the gate and stops at Near: its face at 5.5
    // less the radius 0.5 gives 5.0.
    const auto solid = Physics().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100.0f, LayerMask::Everything(),
                                            QueryTriggers::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider->ObjectName(), "Near");
    EXPECT_NEAR(solid->distance, 5.0f, 1e-3f);
}

TEST_F(PhysicsQueries, CastsOnlyHitTheLayersInTheirMask) {
    struct Case {
        LayerMask mask;
        const char* expected;  // nullptr: nothing
    };
    // A mask that leaves out the gate's layer 5 lets the cast reach what lies behind it. Layers 3
    // and 4 together give Middle, the nearer of the two. The inverted mask removes Near, Middle
    // and Gate, which leaves Far on layer 4. Layer 7 holds no collider, so it must find as little
    // as the empty mask.
    const Case cases[] = {
        {LayerMask::Everything(), "Gate"},  {LayerMask::Of({0}), "Near"},  {LayerMask::Of({3, 4}), "Middle"},
        {~LayerMask::Of({0, 3, 5}), "Far"}, {LayerMask::Of({7}), nullptr}, {LayerMask::Nothing(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.m_Value);
        const auto sphere = Physics().SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, 100.0f, c.mask);
        const auto ray = Physics().Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, c.mask);
        const auto box = Physics().BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, glm::quat(1, 0, 0, 0), 100.0f, c.mask);
        // The three casts share one result type, so one loop can hold them to the same answer.
        // Their distances differ with the shape, which is why only the name is compared.
        for (const auto& hit : {sphere, ray, box}) {
            if (!c.expected) {
                EXPECT_FALSE(hit);
            } else {
                // Must stop the test here, since the next line dereferences the hit.
                ASSERT_TRUE(hit);
                EXPECT_EQ(hit->collider->ObjectName(), c.expected);
            }
        }
    }
}

// Comparing whole name lists checks the order and the absence of extra hits together. The last
// cast, 8.6 long, just reaches Middle's face at 8.5 but falls short of Far's at 11.5.
TEST_F(PhysicsQueries, AllHitFormsReturnEveryColliderNearestFirst) {
    const std::vector<std::string> expected{"Gate", "Near", "Middle", "Far"};
    const auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& hit : hits) out.push_back(hit.collider->ObjectName());
        return out;
    };
    const auto rays = Physics().RaycastAll({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(names(rays), expected);
    EXPECT_EQ(names(Physics().SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1})), expected);
    EXPECT_EQ(names(Physics().BoxCastAll({0, 0, 0}, {1, 1, 0.5f}, {0, 0, 1})), expected);
    // Guards the index 3 below. That entry is Far, whose face stands at 12 - 0.5 = 11.5.
    ASSERT_EQ(rays.size(), 4u);
    EXPECT_NEAR(rays[3].distance, 11.5f, 1e-3f);

    // A short cast stops early; the trigger switch applies to the all-hits forms too.
    EXPECT_EQ(names(Physics().RaycastAll({0, 0, 0}, {0, 0, 1}, 8.6f, LayerMask::Everything(), QueryTriggers::Ignore)),
              (std::vector<std::string>{"Near", "Middle"}));
}

// Each trigger switch picks its colliders, a body's trigger and solid part included, in every
// all-hits form.
TEST_F(PhysicsQueries, EachTriggerSwitchReportsItsColliders) {
    // The carrier stands behind the fixture's boxes at z 15, and its child at local z 3 ends up at
    // 18. The child has no body of its own, so one body holds both a trigger sphere and a solid
    // box. A filter that judged the body as a whole would get one of them wrong.
    SceneObject& carrier = world.Create("Carried");
    carrier.GetTransform().SetPosition({0, 0, 15});
    carrier.AddComponent<RigidBody>().m_IsKinematic = true;
    carrier.AddComponent<SphereCollider>().m_IsTrigger = true;
    SceneObject& hull = world.Create("Hull", &carrier.GetTransform());
    hull.GetTransform().SetLocalPosition({0, 0, 3});
    hull.AddComponent<BoxCollider>();
    const auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& hit : hits) out.push_back(hit.collider->ObjectName());
        return out;
    };
    struct Case {
        QueryTriggers triggers;
        std::vector<std::string> expected;
    };
    // The Ignore and Only lists share no name and together make up the Collide list.
    const Case cases[] = {
        {QueryTriggers::Collide, {"Gate", "Near", "Middle", "Far", "Carried", "Hull"}},
        {QueryTriggers::Ignore, {"Near", "Middle", "Far", "Hull"}},
        {QueryTriggers::Only, {"Gate", "Carried"}},
    };
    const LayerMask all = LayerMask::Everything();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.triggers));
        EXPECT_EQ(names(Physics().RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, all, c.triggers)), c.expected);
        EXPECT_EQ(names(Physics().SphereCastAll({0, 0, 0}, 0.25f, {0, 0, 1}, 100.0f, all, c.triggers)), c.expected);
        EXPECT_EQ(names(Physics().BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, glm::quat(1, 0, 0, 0), 100.0f, all,
                                             c.triggers)),
                  c.expected);
    }
    // A sweep leaving out a hierarchy: the carrier's own trigger and its child's solid box.
    EXPECT_EQ(names(Physics().BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, glm::quat(1, 0, 0, 0), 100.0f, all,
                                         QueryTriggers::Collide, &carrier.GetTransform())),
              (std::vector<std::string>{"Gate", "Near", "Middle", "Far"}));
    // Leaving out a transform works downwards only: naming the child drops Hull, but the carrier
    // above it is still reported.
    EXPECT_EQ(names(Physics().BoxCastAll({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, glm::quat(1, 0, 0, 0), 100.0f, all,
                                         QueryTriggers::Collide, &hull.GetTransform())),
              (std::vector<std::string>{"Gate", "Near", "Middle", "Far", "Carried"}));
}

// Static colliders sleep and have their boxes refreshed only when they move: a move of their
// own, of a parent, or a new parent must each bring the box along.
TEST(PhysicsStaticColliders, MovedOnesAreFoundWhereTheyNowAre) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& holder, SceneObject& box, SceneObject& elsewhere)> move;
    };
    // The crate sits at local zero under its holder, so moving the holder to x 20 puts the crate
    // there too. Passing false to SetParent keeps that local zero, so under the new parent it also
    // lands at x 20. All three cases can therefore share the same checks.
    const Case cases[] = {
        {"moved itself", [](SceneObject&, SceneObject& box, SceneObject&) { box.GetTransform().SetPosition({20, 0, 0}); }},
        {"its parent moved", [](SceneObject& holder, SceneObject&, SceneObject&) { holder.GetTransform().SetPosition({20, 0, 0}); }},
        {"put under another parent",
         [](SceneObject&, SceneObject& box, SceneObject& elsewhere) { box.GetTransform().SetParent(&elsewhere.GetTransform(), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so no move carries over into the next.
        Testing::TestWorld here;
        SceneObject& holder = here.Create("Holder");
        holder.GetTransform().SetPosition({0, 0, 0});
        SceneObject& box = here.Create("Crate", &holder.GetTransform());
        box.GetTransform().SetLocalPosition({0, 0, 0});
        box.AddComponent<BoxCollider>().m_Size = glm::vec3(1.0f);
        SceneObject& elsewhere = here.Create("Elsewhere");
        elsewhere.GetTransform().SetPosition({20, 0, 0});
        PhysicsWorld& physics = here.Runtime().GetPhysics();
        for (int i = 0; i < 3; ++i) physics.Step(Time::kFixedStep);  // long enough to have settled asleep
        // Proves the crate can be hit at its old place; without this the miss expected after the
        // move would prove nothing.
        ASSERT_TRUE(physics.Raycast({0, 0, -5}, {0, 0, 1}, 10.0f));

        c.move(holder, box, elsewhere);
        // The single step after the move is what has to refresh the sleeping box before the rays
        // are cast.
        physics.Step(Time::kFixedStep);
        EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, 1}, 10.0f)) << "not where it was";
        const auto hit = physics.Raycast({20, 0, -5}, {0, 0, 1}, 10.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->ObjectName(), "Crate");
    }
}

TEST_F(PhysicsQueries, CastsIgnoreWhatTheyStartInside) {
    // The sphere spans z 5.75 to 6.25, wholly within Near, which reaches from 5.5 to 6.5. Near
    // must not come back as a hit at distance zero; the next box ahead is the answer.
    const auto hit = Physics().SphereCast({0, 0, 6}, 0.25f, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->ObjectName(), "Middle");
    const auto ray = Physics().Raycast({0, 0, 6}, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider->ObjectName(), "Middle");
}

TEST(PhysicsOverlap, ReturnsAtMostTheCapNearestFirst) {
    Testing::TestWorld world;
    // Centres lie 0.2 apart from x 0 to 3.8, so a ball's number is also its rank by distance from
    // the origin.
    for (int i = 0; i < 20; ++i) {
        SceneObject& object = world.Create("Ball" + std::to_string(i));
        object.GetTransform().SetPosition({0.2f * static_cast<float>(i), 0, 0});
        object.AddComponent<SphereCollider>().m_Radius = 0.1f;
    }
    world.Create("Outside").GetTransform().SetPosition({0, 10, 0});
    PhysicsWorld& physics = world.Runtime().GetPhysics();

    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 5.0f).size(), 20u);
    // With 20 balls in reach and a cap of 10, the result must hold the ten nearest, not whichever
    // ten were found first.
    const auto capped = physics.OverlapSphere({0, 0, 0}, 5.0f, LayerMask::Everything(), QueryTriggers::Collide, 10);
    ASSERT_EQ(capped.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(capped[static_cast<std::size_t>(i)]->ObjectName(), "Ball" + std::to_string(i));
    // Ball0 surrounds the origin and Ball1 spans x 0.1 to 0.3, so both touch a sphere of radius
    // 0.25. Ball2 begins at 0.3 and stays out.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.25f).size(), 2u) << "only what the sphere touches";
}

}  // namespace
