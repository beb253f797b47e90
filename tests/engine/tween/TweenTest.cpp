/*
 * Runs tweens on one object's local position and rotation, stepping a test world frame by frame
 * and reading the transform in between. Tests start a tween through the static LocalMove or
 * LocalRotate, advance it with world.Frames, and count completions in a captured integer. Values
 * on the way are compared within a tolerance, final values exactly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Frames of 0.02 s: a 0.5 s tween ends on the 25th frame.
class TweenTest : public ::testing::Test {
protected:
    // Declared before target, whose initialiser already creates an object in this world.
    Testing::TestWorld world;
    Transform& target = world.Create("weapon").GetTransform();
};

TEST_F(TweenTest, MoveReachesTheExactEndAtItsDurationAndEasesOnTheWay) {
    target.SetLocalPosition({4, 0, 2});
    int completions = 0;
    Tween tween = Tween::LocalMove(target, {0, 0, -1.25f}, 0.5f).SetEase(Ease::InQuad).OnComplete([&] {
        ++completions;
    });
    // Stops at frame 24 (0.48 s), so the frame that reaches 0.5 s is left for the exact checks
    // below.
    for (int frame = 1; frame < 25; ++frame) {
        world.Frames(1);
        const float eased = ApplyEase(Ease::InQuad, static_cast<float>(frame) / 25.0f);
        const glm::vec3 expected = glm::mix(glm::vec3(4, 0, 2), glm::vec3(0, 0, -1.25f), eased);
        ASSERT_TRUE(glm::all(glm::epsilonEqual(target.LocalPosition(), expected, 1e-4f))) << "frame " << frame;
    }
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    world.Frames(1);
    EXPECT_EQ(target.LocalPosition(), glm::vec3(0, 0, -1.25f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    // Frames past the end show that the completion does not fire a second time.
    world.Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotateTurnsTheShortWayAndEndsExactly) {
    target.SetLocalEulerAngles({0, 350, 0});
    // From 350 to 20 is 30 degrees through 0, so half of the 0.2 s gives 350 + 15 = 365, read as
    // 5. The long way round would be at 185 by then.
    const glm::quat end = Transform::FromEuler({0, 20, 0});
    Tween::LocalRotate(target, end, 0.2f).SetEase(Ease::Linear);
    world.Frames(5);
    EXPECT_NEAR(target.LocalEulerAngles().y, 5.0f, 1e-2f);  // halfway through 0, not back past 180
    world.Frames(5);
    // The end rotation goes through the same setter on a second object, so both sides of the exact
    // comparison were stored alike.
    Transform& placed = world.Create("placed").GetTransform();
    placed.SetLocalRotation(end);
    EXPECT_EQ(target.LocalRotation(), placed.LocalRotation());
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItStartsFromWhereTheObjectIsThen) {
    Tween::LocalMove(target, {10, 0, 0}, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f);
    world.Frames(5);
    EXPECT_EQ(target.LocalPosition(), glm::vec3(0, 0, 0));
    target.SetLocalPosition({0, 4, 0});  // moved during the delay, as a re-parent would
    // Five more frames are half of the 0.2 s: midway from (0, 4, 0) to (10, 0, 0) is (5, 2, 0). A
    // start taken when the tween was made would give a y of 0.
    world.Frames(5);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(target.LocalPosition(), glm::vec3(5, 2, 0), 1e-4f)));
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesOnRequest) {
    int completions = 0;
    Tween stopped = Tween::LocalMove(target, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    world.Frames(10);
    stopped.Kill();
    const glm::vec3 at = target.LocalPosition();
    // 60 frames are 1.2 s, more than the 0.8 s the tween had left, so one still running would show
    // here.
    world.Frames(60);
    EXPECT_EQ(target.LocalPosition(), at);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stopped.IsActive());

    Tween finished = Tween::LocalMove(target, {0, 0, 3}, 1.0f).OnComplete([&] { ++completions; });
    world.Frames(2);
    // No frame runs after this call, so the jump to the end and the completion must both happen
    // inside it.
    finished.Kill(true);
    EXPECT_EQ(target.LocalPosition(), glm::vec3(0, 0, 3));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyingTheObjectEndsItsTweens) {
    int completions = 0;
    Tween tween = Tween::LocalMove(target, {10, 0, 0}, 0.2f).OnComplete([&] { ++completions; });
    world.Frames(2);
    world.World().Destroy(target.Owner());
    // Outlasts the eight frames the tween had left. From here on only the tween handle is read,
    // not target.
    world.Frames(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    tween.Kill(true);  // harmless once the object is gone
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenOnTheSameObject) {
    Transform& other = world.Create("other").GetTransform();
    Tween::LocalMove(other, {1, 0, 0}, 0.1f);  // a tween on another object runs on regardless
    // The callback fires on frame 5 and starts two tweens while that frame is running. They have
    // not moved the object by the end of it, and both finish on frame 10.
    Tween::LocalMove(target, {1, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        Tween::LocalMove(target, {1, 2, 0}, 0.1f).SetEase(Ease::Linear);
        Tween::LocalRotate(target, Transform::FromEuler({0, 90, 0}), 0.1f);
    });
    world.Frames(5);
    EXPECT_EQ(target.LocalPosition(), glm::vec3(1, 0, 0));
    world.Frames(5);
    EXPECT_EQ(target.LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_NEAR(target.LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(other.LocalPosition(), glm::vec3(1, 0, 0));
}

}  // namespace
