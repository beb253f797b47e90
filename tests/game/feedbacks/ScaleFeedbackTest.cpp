/*
 * Plays scale feedbacks on a single target and checks the scale at chosen frames. Each run builds
 * its own world, target and sequence, and drives the three axes with the same peaked curve, so
 * reading x is enough. The tests compare the modes at the peak and at the end, then cover a zero
 * duration, resetting, and a second play during the first.
 */
#include <gtest/gtest.h>

#include "engine/feedback/FeedbackSequence.h"
#include "game/feedbacks/TarnelFeedbackScale.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Feedbacks::TarnelFeedbackScale;
using ScaleModes = TarnelFeedbackScale::Modes;

// Each key holds time, value, incoming and outgoing slope. The slopes are those of the lines
// themselves: 1.5 / 0.3 = 5 going up and -1.5 / 0.7 = -15 / 7 coming down.
Engine::AnimationCurve Peak() {  // 0, up to 1.5 at 30 %, back to 0: straight lines between
    return {{0.0f, 0.0f, 5.0f, 5.0f}, {0.3f, 1.5f, 5.0f, -15.0f / 7.0f}, {1.0f, 0.0f, -15.0f / 7.0f, -15.0f / 7.0f}};
}

// The members are built in order, each from the ones before it, so world has to stay first.
struct ScaleRun {
    Testing::TestWorld world;  // 0.02 s frames
    Engine::SceneObject& target = world.Create("target");
    Engine::FeedbackSequence& sequence = world.Create("host").AddComponent<Engine::FeedbackSequence>();
    TarnelFeedbackScale& step = sequence.AddFeedback<TarnelFeedbackScale>();
    ScaleRun(ScaleModes mode, float duration) {
        step.Mode = mode;
        step.AnimateScaleTarget = target;
        step.AnimateScaleDuration = duration;
        step.AnimateScaleX = step.AnimateScaleY = step.AnimateScaleZ = Peak();
    }
    float X() const { return target.GetTransform().LocalScale().x; }
};

// Scale at 30 % of the play and at its end, by mode.
TEST(TarnelFeedbackScale, EachModePeaksAndEndsWhereItShould) {
    struct Case {
        const char* what;
        ScaleModes mode;
        glm::vec3 start;
        float atPeak, atEnd;
    };
    // Absolute adds the curve to 1: 1 + 1.5 = 2.5, then 1 + 0 = 1. Additive puts the old scale of
    // 3 on top, for 5.5 and 4. The last row ends on its destination of 0.5 even though the curve
    // is back at 0 by then.
    const Case cases[] = {
        {"absolute: 1 up to 2.5 and back", ScaleModes::Absolute, {1, 1, 1}, 2.5f, 1.0f},
        {"absolute ignores the scale it had", ScaleModes::Absolute, {3, 3, 3}, 2.5f, 1.0f},
        {"additive adds the scale it had", ScaleModes::Additive, {3, 3, 3}, 5.5f, 4.0f},
        {"to a destination, remapped on the way, ends on it exactly", ScaleModes::ToDestination, {1, 1, 1}, 1.25f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScaleRun run(c.mode, 1.0f);
        run.target.GetTransform().SetLocalScale(c.start);
        run.sequence.Play();
        run.world.Frames(16);  // the frame drawn at 0.3 s
        EXPECT_NEAR(run.X(), c.atPeak, 0.02f);
        run.world.Frames(40);
        EXPECT_NEAR(run.X(), c.atEnd, 1e-4f);
    }
}

TEST(TarnelFeedbackScale, ADurationOfZeroPlaysNothingAndResetRestoresThePlaysStart) {
    {
        ScaleRun still(ScaleModes::Absolute, 0.0f);
        still.target.GetTransform().SetLocalScale({2, 2, 2});
        still.sequence.Play();
        still.world.Frames(5);
        EXPECT_EQ(still.X(), 2.0f);
    }

    ScaleRun run(ScaleModes::ToDestination, 0.2f);
    run.sequence.Initialise();
    run.target.GetTransform().SetLocalScale({3, 3, 3});  // moved after initialisation
    run.sequence.Play();
    run.world.Frames(20);
    EXPECT_EQ(run.X(), 0.5f);
    // Reset goes back to 3, the scale when the play began, and not to the one the target had at
    // initialisation.
    run.sequence.Reset();
    EXPECT_EQ(run.X(), 3.0f);
}

TEST(TarnelFeedbackScale, ASecondPlayWhileRunningIsIgnoredUnlessAdditive) {
    for (const bool additive : {false, true}) {
        SCOPED_TRACE(additive);
        ScaleRun run(ScaleModes::Absolute, 1.0f);
        run.step.AllowAdditivePlays = additive;
        run.sequence.Play();
        run.world.Frames(40);  // past the peak, on the way down
        const float falling = run.X();
        run.sequence.Play();
        run.world.Frames(1);
        // Without a restart the scale at 0.8 s would be 1 + 1.5 - 0.5 * 15 / 7, about 1.43. A new
        // animation is at 1.1 or less after one frame, so 1.2 tells the two apart.
        if (additive)
            EXPECT_LT(run.X(), 1.2f);  // a new animation from the curve's start takes over
        else
            EXPECT_LT(run.X(), falling);
    }
}

}  // namespace
