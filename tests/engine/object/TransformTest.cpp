/*
 * Pins down how a Transform works out its world values through a chain of parents: position,
 * direction, scale, points, matrix, stamp and active state. The tests build small hierarchies in a
 * fresh TestWorld, change something in them, and compare what a child or leaf reads with values
 * worked out by hand. Order matters in several of them: a value is read, something above it
 * changes, and it is read again, because both the kept poses and the calls to a TransformWatcher
 * depend on what was read before the change. Vectors are compared with a small tolerance, while
 * the world matrix has to match bit for bit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Compares component by component with an absolute tolerance of 1e-4, so one bad axis fails the
// whole vector. EXPECT_TRUE does not end the test, which lets the table-driven tests go on to
// their remaining cases.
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
    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns
    // 90 degrees about Y to (2, 0, 0), and moves by (10, 0, 0) to (12, 0, 0).
    child.SetLocalPosition({0, 0, 1});

    ExpectNear(child.Position(), {12, 0, 0});  // forward of a parent turned right is +X
    // A direction takes the parent's rotation but not its scale, so it keeps length 1 under a
    // parent scaled by 2.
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

    // By default the world position is kept and the local one is solved for: (1, 2, 3) - (5, 0, 0)
    // = (-4, 2, 3).
    moved.SetParent(&a);
    ExpectNear(moved.Position(), {1, 2, 3});
    ExpectNear(moved.LocalPosition(), {-4, 2, 3});

    // Detaching keeps the world pose too, so the local position is (1, 2, 3) again. The next call
    // keeps that local value instead, which moves the object to (5, 0, 0) + (1, 2, 3) = (6, 2, 3).
    moved.SetParent(nullptr);
    moved.SetParent(&a, false);
    ExpectNear(moved.Position(), {6, 2, 3});
}

// World poses are kept between reads: every change above a transform, however far up and by
// whichever setter, must show in what it reads next.
TEST(Transform, AReadWorldPoseFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        std::function<void(Transform& root, Transform& middle, Transform& other)> change;
        glm::vec3 position;  // of the leaf afterwards
    };
    // The leaf starts at (1, 0, 0) + (0, 0, 1) = (1, 0, 1). Turning the root by 90 degrees swings
    // that whole offset to (1, 0, -1); turning the middle by 180 flips only the leaf's own (0, 0,
    // 1), which happens to end at the same place.
    const Case cases[] = {
        {"root moved", [](Transform& root, Transform&, Transform&) { root.SetLocalPosition({0, 5, 0}); }, {1, 5, 1}},
        {"root moved in world space", [](Transform& root, Transform&, Transform&) { root.SetPosition({0, 0, 3}); }, {1, 0, 4}},
        {"root turned", [](Transform& root, Transform&, Transform&) { root.SetLocalEulerAngles({0, 90, 0}); }, {1, 0, -1}},
        {"root scaled", [](Transform& root, Transform&, Transform&) { root.SetLocalScale({2, 2, 2}); }, {2, 0, 2}},
        {"middle turned in world space",
         [](Transform&, Transform& middle, Transform&) { middle.SetRotation(Transform::FromEuler({0, 180, 0})); }, {1, 0, -1}},
        {"middle put under another keeping local values",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }, {11, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        Transform& root = world.Create("root").GetTransform();
        Transform& middle = world.Create("middle", &root).GetTransform();
        middle.SetLocalPosition({1, 0, 0});
        Transform& leaf = world.Create("leaf", &middle).GetTransform();
        leaf.SetLocalPosition({0, 0, 1});
        // Read for points only, never for its pose: its matrix is kept apart from the pose.
        Transform& pointLeaf = world.Create("point leaf", &middle).GetTransform();
        pointLeaf.SetLocalPosition({0, 0, 1});
        Transform& other = world.Create("other").GetTransform();
        other.SetLocalPosition({10, 0, 0});
        // These reads come before the change on purpose: without them no earlier world value could
        // be stale, and the case would pass even if changes above did not reach the leaf.
        ExpectNear(leaf.Position(), {1, 0, 1});
        ExpectNear(pointLeaf.TransformPoint({0, 0, 0}), {1, 0, 1});
        const std::uint64_t stamp = leaf.WorldStamp();

        c.change(root, middle, other);
        ExpectNear(leaf.Position(), c.position);
        // The inverse has to follow the change as well; one left from before would not bring the
        // new position back to the local origin.
        ExpectNear(leaf.InverseTransformPoint(leaf.Position()), {0, 0, 0});
        EXPECT_NE(leaf.WorldStamp(), stamp) << "readers that keep the stamp look again";
        ExpectNear(pointLeaf.TransformPoint({0, 0, 0}), c.position);
    }
}

// A world matrix is the product of the local ones down the chain, to the bit as glm multiplies
// them: runs stay repeatable however the product is worked out.
TEST(Transform, AWorldMatrixIsTheChainsProductToTheBit) {
    Testing::TestWorld world;
    Transform& root = world.Create("root").GetTransform();
    root.SetLocalPosition({3.7f, -1.25f, 40.1f});
    root.SetLocalEulerAngles({12.5f, 97.0f, -33.0f});
    root.SetLocalScale({1.5f, 0.75f, -2.0f});
    Transform& middle = world.Create("middle", &root).GetTransform();
    middle.SetLocalPosition({-0.3f, 8.0f, 0.01f});
    middle.SetLocalEulerAngles({-71.0f, 4.4f, 180.5f});
    middle.SetLocalScale({0.9f, 1.1f, 1.3f});
    Transform& leaf = world.Create("leaf", &middle).GetTransform();
    leaf.SetLocalPosition({0.5f, 0.25f, -6.0f});
    leaf.SetLocalEulerAngles({5.0f, -15.0f, 25.0f});

    // Translation times rotation times scale, so a point is scaled first and moved last. Another
    // order would give a different matrix for these values.
    const auto localMatrix = [](const Transform& t) {
        return glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
               glm::scale(glm::mat4(1.0f), t.LocalScale());
    };
    // Evaluated from the left, as (root * middle) * leaf. Float multiplication is not associative,
    // so grouping it as root * (middle * leaf) could change the last bits and fail the comparison
    // below.
    const glm::mat4 expected = localMatrix(root) * localMatrix(middle) * localMatrix(leaf);
    const glm::mat4 matrix = leaf.LocalToWorld();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            // Comparing bytes is stricter than ==, which would accept -0.0 for 0.0.
            EXPECT_EQ(std::memcmp(&matrix[column][row], &expected[column][row], sizeof(float)), 0)
                << matrix[column][row] << " != " << expected[column][row];
        }
}

// Counts its calls and never resets, so each case below uses a new one.
class CountingTransformWatcher final : public TransformWatcher {
public:
    void OnTransformChanged() override { ++told; }
    int told = 0;
};

// A watcher of the leaf hears of each change that reaches the leaf's world values or its layer,
// once per change it has read past, and of nothing else.
TEST(Transform, AWatcherHearsOfChangesThatReachTheLeaf) {
    struct Case {
        const char* name;
        std::function<void(Transform& root, Transform& middle, Transform& leaf, Transform& other)> change;
        int told;
    };
    // In the reparenting case SetParent keeps the world pose, yet one call is still expected: a
    // new parent counts as a change even when the leaf ends up where it was.
    const Case cases[] = {
        {"leaf moved", [](Transform&, Transform&, Transform& leaf, Transform&) { leaf.SetLocalPosition({0, 0, 2}); }, 1},
        {"root scaled", [](Transform& root, Transform&, Transform&, Transform&) { root.SetLocalScale({2, 2, 2}); }, 1},
        {"middle put under another", [](Transform&, Transform& middle, Transform&, Transform& other) { middle.SetParent(&other); },
         1},
        {"layer of the leaf's object", [](Transform&, Transform&, Transform& leaf, Transform&) { leaf.Owner().SetLayer(4); }, 1},
        {"root moved twice, read between",
         [](Transform& root, Transform&, Transform& leaf, Transform&) {
             // The first move tells the watcher, the read takes in the new value, and so the
             // second move tells it again: 2 calls.
             root.SetLocalPosition({0, 1, 0});
             (void)leaf.Position();
             root.SetLocalPosition({0, 2, 0});
         },
         2},
        {"middle moved twice unread", [](Transform&, Transform& middle, Transform&, Transform&) {
             // Nothing reads the leaf between these moves, so the second one adds no call: the
             // watcher already knows that its value is out of date.
             middle.SetLocalPosition({0, 1, 0});
             middle.SetLocalPosition({0, 2, 0});
         },
         1},
        {"root set to what it holds", [](Transform& root, Transform&, Transform&, Transform&) { root.SetLocalPosition({0, 0, 0}); },
         0},
        {"layer set to what it is", [](Transform&, Transform&, Transform& leaf, Transform&) { leaf.Owner().SetLayer(0); }, 0},
        {"another tree moved", [](Transform&, Transform&, Transform&, Transform& other) { other.SetLocalPosition({0, 9, 0}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        Transform& root = world.Create("root").GetTransform();
        Transform& middle = world.Create("middle", &root).GetTransform();
        Transform& leaf = world.Create("leaf", &middle).GetTransform();
        Transform& other = world.Create("other").GetTransform();
        CountingTransformWatcher watcher, gone;
        leaf.Watch(gone);
        leaf.Watch(watcher);
        // Removing one watcher must leave the other registered, so the two counts are checked
        // separately after the change.
        leaf.Unwatch(gone);
        (void)leaf.WorldStamp();  // a watcher hears only of changes to values it has read
        c.change(root, middle, leaf, other);
        EXPECT_EQ(watcher.told, c.told);
        EXPECT_EQ(gone.told, 0) << "no longer watching";
        // The watchers are declared after the world and are destroyed before it, so this one is
        // taken off the leaf while it still exists.
        leaf.Unwatch(watcher);
    }
}

TEST(Transform, EulerAnglesRoundTrip) {
    // The comparison does not wrap angles, so ToEuler has to answer in the same range: 270 may not
    // come back as -90, nor 350 as -10.
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {10, 20, 30}, {350, 45, 5}};
    for (const glm::vec3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        ExpectNear(Transform::ToEuler(Transform::FromEuler(angles)), angles);
    }
}

TEST(Transform, DeactivatedParentMakesReparentedChildInactive) {
    Testing::TestWorld world;
    SceneObject& parent = world.Create("parent");
    // The parent is inactive before the child joins it, so the child has to pick up the state from
    // SetParent, not from a later SetActive. Its own flag stays true.
    parent.SetActive(false);
    SceneObject& child = world.Create("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

}  // namespace
