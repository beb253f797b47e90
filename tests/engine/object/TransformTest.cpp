#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "support/TestWorld.h"

namespace {

using namespace Engine;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

TEST(Transform, ChildWorldPoseFollowsTheParent) {
    Testing::TestWorld world;
    Transform& parent = world.Create("parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = world.Create("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});

    ExpectNear(child.Position(), {12, 0, 0});  // forward of a parent turned right is +X
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Testing::TestWorld world;
    Transform& a = world.Create("a").GetTransform();
    a.SetLocalPosition({5, 0, 0});
    Transform& moved = world.Create("moved").GetTransform();
    moved.SetLocalPosition({1, 2, 3});

    moved.SetParent(&a);
    ExpectNear(moved.Position(), {1, 2, 3});
    ExpectNear(moved.LocalPosition(), {-4, 2, 3});

    moved.SetParent(nullptr);
    moved.SetParent(&a, false);
    ExpectNear(moved.Position(), {6, 2, 3});
}

TEST(Transform, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {10, 20, 30}, {350, 45, 5}};
    for (const glm::vec3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        ExpectNear(Transform::ToEuler(Transform::FromEuler(angles)), angles);
    }
}

TEST(Transform, DeactivatedParentMakesReparentedChildInactive) {
    Testing::TestWorld world;
    SceneObject& parent = world.Create("parent");
    parent.SetActive(false);
    SceneObject& child = world.Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

}  // namespace
