/*
 * Drives an animator's named parameters the way game code does and reads them back after some
 * frames. The fixture declares one parameter of each type on an object called 'Boss', whose name
 * the warning text must carry.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "support/TestWorld.h"

namespace {

using Engine::Animator;
using Engine::AnimatorParameterType;

class AnimatorTest : public testing::Test {
protected:
    Testing::TestWorld world;
    // Built from the world, so it has to stay declared below it.
    Animator& animator = world.Create("Boss").AddComponent<Animator>();

    void SetUp() override {
        animator.AddParameter("MovingSpeed", AnimatorParameterType::Float);
        animator.AddParameter("State", AnimatorParameterType::Int);
        animator.AddParameter("Grounded", AnimatorParameterType::Bool);
        animator.AddParameter("Scream", AnimatorParameterType::Trigger);
    }
};

TEST_F(AnimatorTest, ParametersKeepWhatTheGameSets) {
    animator.SetFloat("MovingSpeed", 2.5f);
    animator.SetInteger("State", 3);
    animator.SetBool("Grounded", true);
    world.Frames(2);
    EXPECT_EQ(animator.GetFloat("MovingSpeed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("State"), 3);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_FALSE(world.Logged("Warning"));
}

// A trigger outlives the frames until someone takes it: the first ConsumeTrigger returns true and
// clears it, the next returns false. ResetTrigger clears it with nobody having taken it.
TEST_F(AnimatorTest, TriggerStaysSetUntilConsumedOrReset) {
    EXPECT_FALSE(animator.IsTriggerSet("Scream"));
    animator.SetTrigger("Scream");
    world.Frames(3);
    EXPECT_TRUE(animator.IsTriggerSet("Scream"));
    EXPECT_TRUE(animator.ConsumeTrigger("Scream"));
    EXPECT_FALSE(animator.IsTriggerSet("Scream"));
    EXPECT_FALSE(animator.ConsumeTrigger("Scream")) << "one SetTrigger is taken once";

    animator.SetTrigger("Scream");
    animator.ResetTrigger("Scream");
    EXPECT_FALSE(animator.ConsumeTrigger("Scream"));
}

TEST_F(AnimatorTest, UndeclaredOrMistypedParameterWarnsAndChangesNothing) {
    animator.SetTrigger("Screm");
    EXPECT_TRUE(world.Logged("animator on 'Boss' has no Trigger parameter 'Screm'"));
    // The name exists but its type is Int, so the write is refused and the integer keeps its
    // initial 0.
    animator.SetFloat("State", 4.0f);
    EXPECT_TRUE(world.Logged("parameter 'State' is of type Int, not Float"));
    EXPECT_EQ(animator.GetInteger("State"), 0);
}

}  // namespace
