#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Sphere casts against boxes, spheres and capsules, and box casts against boxes that cannot touch,
// skip Bullet's sweep; casts against a compound shape always take it.
constexpr int kDirectLayer = 1;  // a still collider: its plain shape is swept directly
constexpr int kBulletLayer = 2;  // the same shape as the offset part of a body: Bullet sweeps it
const glm::vec3 kTargetAt{0.5f, 1.0f, 8.0f};

// One shape placed twice over the same pose: on its own, and as a part of a kinematic body
// that holds it off its centre, which makes the body's shape a compound Bullet's cast takes
// apart to sweep against the same shape at the same pose.
struct SweptTarget {
    const char* name;
    glm::quat rotation;
    std::function<void(SceneObject&)> addShape;
};

void PlaceTwice(Testing::TestWorld& world, const SweptTarget& target) {
    SceneObject& direct = world.Create("Direct");
    direct.SetLayer(kDirectLayer);
    direct.GetTransform().SetPosition(kTargetAt);
    direct.GetTransform().SetRotation(target.rotation);
    target.addShape(direct);

    const glm::vec3 offset{0.0f, 0.0f, 1.0f};
    SceneObject& part = world.Create("Part");
    part.SetLayer(kBulletLayer);
    part.GetTransform().SetPosition(kTargetAt - target.rotation * offset);
    part.GetTransform().SetRotation(target.rotation);
    auto& body = part.AddComponent<RigidBody>();
    body.m_IsKinematic = true;
    target.addShape(part);
    part.GetComponent<Collider>()->m_Center = offset;
}

PhysicsWorld& PlaceTwiceAndStep(Testing::TestWorld& world, const SweptTarget& target) {
    PlaceTwice(world, target);
    world.Frames(1);
    return world.Runtime().GetPhysics();
}

// The i-th cast of a fan about the target: from `out` metres off its middle, towards a point up
// to `spread` metres off it, so that the fan meets faces, edges and corners, grazes and misses.
struct FanCast {
    glm::vec3 from;
    glm::vec3 way;
};
FanCast Fan(int i, float out, float spread) {
    const float a = 0.61f * static_cast<float>(i), b = 0.37f * static_cast<float>(i);
    const glm::vec3 from = kTargetAt + out * glm::vec3(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b));
    const glm::vec3 aim = kTargetAt + glm::vec3(std::sin(1.3f * b), std::cos(0.7f * a), std::sin(a + b)) * spread;
    return {from, aim - from};
}

void ExpectSameHit(const std::optional<RaycastHit>& direct, const std::optional<RaycastHit>& bullet) {
    ASSERT_EQ(direct.has_value(), bullet.has_value());
    if (!direct) return;
    EXPECT_NEAR(direct->distance, bullet->distance, 2e-4f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(direct->point[i], bullet->point[i], 2e-4f) << "point axis " << i;
        EXPECT_NEAR(direct->normal[i], bullet->normal[i], 2e-4f) << "normal axis " << i;
    }
}

TEST(PhysicsSphereSweep, MeetsBoxesSpheresAndCapsulesWhereBulletsOwnCastDoes) {
    const glm::quat turned = glm::angleAxis(0.5f, glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f)));
    const auto box = [](glm::vec3 size) {
        return [size](SceneObject& o) { o.AddComponent<BoxCollider>().m_Size = size; };
    };
    const auto capsule = [](CapsuleAxis axis) {
        return [axis](SceneObject& o) {
            auto& c = o.AddComponent<CapsuleCollider>();
            c.m_Radius = 0.3f;
            c.m_Height = 2.0f;
            c.m_Direction = axis;
        };
    };
    const SweptTarget targets[] = {
        {"box", glm::quat(1, 0, 0, 0), box({2.0f, 1.0f, 0.5f})},
        {"turned box", turned, box({1.0f, 2.0f, 3.0f})},
        {"thin box, thinner margin", turned, box({2.0f, 0.05f, 2.0f})},
        {"sphere", turned, [](SceneObject& o) { o.AddComponent<SphereCollider>().m_Radius = 0.7f; }},
        {"capsule along y", turned, capsule(CapsuleAxis::Y)},
        {"capsule along x", glm::quat(1, 0, 0, 0), capsule(CapsuleAxis::X)},
        {"capsule along z", turned, capsule(CapsuleAxis::Z)},
    };
    for (const SweptTarget& target : targets) {
        SCOPED_TRACE(target.name);
        Testing::TestWorld world;
        PhysicsWorld& physics = PlaceTwiceAndStep(world, target);
        int hits = 0;
        for (int i = 0; i < 96; ++i) {
            SCOPED_TRACE("cast " + std::to_string(i));
            const FanCast cast = Fan(i, 3.0f, 1.2f);
            const float radius = i % 3 == 0 ? 0.5f : 0.15f;
            const float length = i % 5 == 0 ? 2.0f : 6.0f;  // some end short of the target
            const auto direct = physics.SphereCast(cast.from, radius, cast.way, length, LayerMask::Of({kDirectLayer}));
            const auto bullet = physics.SphereCast(cast.from, radius, cast.way, length, LayerMask::Of({kBulletLayer}));
            ExpectSameHit(direct, bullet);
            hits += direct.has_value();
        }
        EXPECT_GT(hits, 12) << "the fan should hit often";
        EXPECT_LT(hits, 90) << "and miss some";
    }
}

TEST(PhysicsSphereSweep, LeavesWhatItStartsInOrTouchesAndWhatItMovesAwayFrom) {
    struct StartCase {
        const char* name;
        glm::vec3 from;  // relative to the box, 1 m each way
        glm::vec3 direction;
        bool hits;
    };
    const StartCase cases[] = {
        {"inside the box", {0, 0, 0}, {0, 0, 1}, false},
        {"overlapping its face", {0, 0, -0.6f}, {0, 0, 1}, false},
        {"touching within a millimetre", {0, 0, -0.6505f}, {0, 0, 1}, false},
        {"just clear of it", {0, 0, -0.66f}, {0, 0, 1}, true},
        {"clear and moving away", {0, 0, -0.66f}, {0, 0, -1}, false},
        {"passing beside it", {0.7f, 0, -2.0f}, {0, 0, 1}, false},
    };
    Testing::TestWorld world;
    PhysicsWorld& physics = PlaceTwiceAndStep(
        world, {"box", glm::quat(1, 0, 0, 0), [](SceneObject& o) { o.AddComponent<BoxCollider>().m_Size = glm::vec3(1.0f); }});
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto direct = physics.SphereCast(kTargetAt + c.from, 0.15f, c.direction, 3.0f, LayerMask::Of({kDirectLayer}));
        const auto bullet = physics.SphereCast(kTargetAt + c.from, 0.15f, c.direction, 3.0f, LayerMask::Of({kBulletLayer}));
        EXPECT_EQ(direct.has_value(), c.hits);
        ExpectSameHit(direct, bullet);
    }
}

TEST(PhysicsBoxSweep, FindsWhatBulletsOwnCastFinds) {
    // Targets the runner's body and the water jet meet: track volumes it stands in or crosses,
    // thin gates, turned weapons.
    const SweptTarget targets[] = {
        {"wide volume", glm::quat(1, 0, 0, 0), [](SceneObject& o) { o.AddComponent<BoxCollider>().m_Size = {6, 3, 4}; }},
        {"thin gate", glm::quat(1, 0, 0, 0), [](SceneObject& o) { o.AddComponent<BoxCollider>().m_Size = {4, 3, 0.05f}; }},
        {"turned crate", glm::angleAxis(0.7f, glm::normalize(glm::vec3(1.0f, 2.0f, 0.5f))),
         [](SceneObject& o) { o.AddComponent<BoxCollider>().m_Size = {1.0f, 0.6f, 1.4f}; }},
    };
    const glm::quat castTurns[] = {glm::quat(1, 0, 0, 0), glm::angleAxis(0.3f, glm::vec3(0, 1, 0)),
                                   glm::angleAxis(1.1f, glm::normalize(glm::vec3(0.2f, 1.0f, 0.7f)))};
    for (const SweptTarget& target : targets) {
        SCOPED_TRACE(target.name);
        Testing::TestWorld world;
        PhysicsWorld& physics = PlaceTwiceAndStep(world, target);
        int hits = 0;
        for (int i = 0; i < 120; ++i) {
            SCOPED_TRACE("cast " + std::to_string(i));
            // From the target's middle out to well beyond it, some inside, some overlapping it.
            const FanCast cast = Fan(i, 0.25f * static_cast<float>(i % 13), 1.5f);
            const glm::vec3 half = glm::vec3(0.5f, 1.0f, 0.3f) * (i % 2 == 0 ? 1.0f : 0.4f);
            const glm::quat turn = castTurns[i % 3];
            const float length = i % 4 == 0 ? 0.3f : 4.0f;  // a runner's step, or a jet's reach
            const auto direct = physics.BoxCastAll(cast.from, half, cast.way, turn, length, LayerMask::Of({kDirectLayer}));
            const auto bullet = physics.BoxCastAll(cast.from, half, cast.way, turn, length, LayerMask::Of({kBulletLayer}));
            ASSERT_EQ(direct.size(), bullet.size());
            if (direct.empty()) continue;
            ExpectSameHit(direct.front(), bullet.front());
            ++hits;
        }
        EXPECT_GT(hits, 10) << "the casts should hit often";
        EXPECT_LT(hits, 110) << "and miss some";
    }
}

}  // namespace
