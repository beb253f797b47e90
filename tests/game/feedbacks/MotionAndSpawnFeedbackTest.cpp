/*
 * Runs position and spawn feedbacks through a feedback sequence in a test world and checks where
 * objects end up and when. A test sets up a step, plays the sequence and advances the world by
 * whole frames, because moves progress with game time and not within the call to play. Position
 * tests cover staggering, the end point of each mode, replays during a move and resets. Spawn
 * tests cover pooled objects, fresh copies, and the listeners and bindings told of each spawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "game/feedbacks/TarnelFeedbackInstantiateObject.h"
#include "game/feedbacks/TarnelFeedbackPosition.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Feedbacks::TarnelFeedbackInstantiateObject;
using Tarnel::Feedbacks::TarnelFeedbackPosition;
using Modes = TarnelFeedbackPosition::Modes;

// Each key holds time, value, incoming and outgoing slope. With slope 1 throughout, the value
// equals the time, so half of the duration means half of the way.
Engine::AnimationCurve Linear() { return {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}; }

class PositionFeedbackTest : public ::testing::Test {
public:
    // Adds a step whose targets stand at x = 0, 1, 2 and so on, which keeps them apart and lets a
    // test tell from the final x which target it is looking at.
    TarnelFeedbackPosition& AddStep(Modes mode, int targets = 1) {
        auto& step = sequence.AddFeedback<TarnelFeedbackPosition>();
        step.Mode = mode;
        step.AnimatePositionCurve = Linear();
        for (int i = 0; i < targets; ++i) {
            Engine::SceneObject& target = world.Create("target" + std::to_string(i));
            target.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            step.AnimatePositionTargets.emplace_back(target);
        }
        return step;
    }
    glm::vec3 At(const TarnelFeedbackPosition& step, std::size_t i) {
        return step.AnimatePositionTargets[i]->GetTransform().Position();
    }

    Testing::TestWorld world;  // 0.02 s frames
    // Created from world, so it has to stay declared after it: members are initialised in order of
    // declaration.
    Engine::FeedbackSequence& sequence = world.Create("host").AddComponent<Engine::FeedbackSequence>();
};

// Three targets 0.2 s apart: each starts its move as the stagger reaches it and is reported
// reached when the next wait ends; with SetInactiveOnFinish each goes when its own move ends.
TEST_F(PositionFeedbackTest, AStaggeredRowStartsAndReportsEachTargetInTurn) {
    auto& step = AddStep(Modes::ToDestination, 3);
    step.DestinationPosition = {0.0f, 1.0f, 0.0f};
    // Five frames, half the stagger of 0.2 s, so each move is over before the next target starts.
    step.AnimatePositionDuration = 0.1f;
    step.SetInactiveOnFinish = true;
    std::vector<double> reached;
    step.OnObjReached.Listeners().Subscribe([&](Engine::SceneObject*) { reached.push_back(world.World().GetTime().GameTime()); });
    sequence.Play();
    world.Frames(5);  // 0.1 s: the first has moved, the others wait
    EXPECT_GT(At(step, 0).y, 0.5f);
    EXPECT_EQ(At(step, 1).y, 0.0f);
    // Fifteen frames in all: the first target is done, the second started at 0.2 s, and the third
    // has to wait until 0.4 s.
    world.Frames(10);  // 0.3 s
    EXPECT_FALSE(step.AnimatePositionTargets[0]->ActiveSelf());
    EXPECT_GT(At(step, 1).y, 0.0f);
    EXPECT_EQ(At(step, 2).y, 0.0f);
    world.Frames(30);
    ASSERT_EQ(reached.size(), 3u);
    // The tolerance is one frame of 0.02 s and a little for rounding, as a wait can only end on a
    // frame.
    EXPECT_NEAR(reached[0], 0.2, 0.021);
    EXPECT_NEAR(reached[1], 0.4, 0.021);
    EXPECT_NEAR(reached[2], 0.6, 0.021);
    // The destination counts from where the target stood: (2, 0, 0) plus (0, 1, 0).
    EXPECT_EQ(At(step, 2), glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_FALSE(step.AnimatePositionTargets[2]->ActiveSelf());
}

// Where one play of each mode ends.
TEST(PositionFeedback, EachModeEndsWhereItShould) {
    struct Case {
        const char* what;
        Modes mode;
        bool backwards, relative;
        glm::vec3 initial, end;
    };
    const Case cases[] = {
        {"A to B from its own place", Modes::AtoB, false, true, {0, 0, 0}, {3, 0, 0}},
        {"A to B from a shared start", Modes::AtoB, false, true, {5, 5, 5}, {3, 0, 0}},
        {"A to B played backwards ends at A", Modes::AtoB, true, true, {5, 5, 5}, {5, 5, 5}},
        {"to a destination relative to where it stands", Modes::ToDestination, false, true, {0, 0, 0}, {4, 0, 1}},
        {"to an absolute destination", Modes::ToDestination, false, false, {0, 0, 0}, {3, 0, 1}},
        {"along a curve ends on the curve's last value", Modes::AlongCurve, false, true, {0, 0, 0}, {1, 2, 0}},
    };
    // The target stands at (1, 0, 0) and the destination is (3, 0, 1) in every row. Relative, that
    // adds up to (4, 0, 1); absolute, it is (3, 0, 1) itself. Along the curve only y moves: the
    // curve ends on 1, which the remap turns into 2, so the end is (1, 2, 0). Each row gets its
    // own world, so no move carries over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TestWorld local;
        auto& host = local.Create("host").AddComponent<Engine::FeedbackSequence>();
        host.m_Direction = c.backwards ? Engine::FeedbackDirection::Backwards : Engine::FeedbackDirection::Forwards;
        auto& step = host.AddFeedback<TarnelFeedbackPosition>();
        Engine::SceneObject& target = local.Create("target");
        target.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        step.AnimatePositionTargets.emplace_back(target);
        step.Mode = c.mode;
        step.RelativePosition = c.relative;
        step.InitialPosition = c.initial;
        step.DestinationPosition = {3.0f, 0.0f, 1.0f};
        step.AnimateY = true;
        step.AnimatePositionCurveY = {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
        step.RemapCurveOne = 2.0f;
        host.Play();
        // 0.4 s, enough for a move of the default duration to finish.
        local.Frames(20);
        const glm::vec3 end = target.GetTransform().Position();
        if (c.mode == Modes::AtoB && !c.backwards) EXPECT_EQ(end, glm::vec3(3.0f, 0.0f, 1.0f));
        else EXPECT_EQ(end, c.end);
    }
}

TEST_F(PositionFeedbackTest, ASecondPlayDoesNotRestartAGuardedMove) {
    auto& guarded = AddStep(Modes::AtoB);
    guarded.DestinationPosition = {0.0f, 0.0f, 1.0f};
    guarded.AnimatePositionDuration = 0.2f;
    sequence.Play();
    world.Frames(5);
    const glm::vec3 halfway = At(guarded, 0);
    sequence.Play();  // ignored by the running move: it does not jump back to A
    world.Frames(1);
    // After five of ten frames the move is about half way. Had the second play restarted it, one
    // more frame would leave z near the start, below halfway.
    EXPECT_GT(At(guarded, 0).z, halfway.z);
    world.Frames(10);
    EXPECT_EQ(At(guarded, 0), glm::vec3(0.0f, 0.0f, 1.0f));
}

TEST(PositionFeedback, ASecondPlayToADestinationOverlapsTheFirst) {
    Testing::TestWorld local;
    auto& host = local.Create("host").AddComponent<Engine::FeedbackSequence>();
    auto& free = host.AddFeedback<TarnelFeedbackPosition>();
    free.Mode = Modes::ToDestination;
    free.AnimatePositionCurve = Linear();
    free.DestinationPosition = {0.0f, 0.0f, 1.0f};
    Engine::SceneObject& target = local.Create("target");
    free.AnimatePositionTargets.emplace_back(target);
    host.Play();
    local.Frames(5);
    host.Play();  // a second move from where the first had got to
    local.Frames(20);
    // With the default duration of 0.2 s the first move has covered about 0.5 when the second
    // starts, so the second ends one unit further, near 1.5. One frame covers 0.02 / 0.2 = 0.1,
    // which is the tolerance with a little to spare.
    EXPECT_NEAR(target.GetTransform().Position().z, 1.0f + 0.5f, 0.11f);
}

TEST_F(PositionFeedbackTest, RandomDestinationsStayInsideTheirBoundsAndResetReturns) {
    auto& step = AddStep(Modes::RandomDestination);
    step.RelativePosition = false;
    step.MinPosition = {-1.0f, 2.0f, 0.0f};
    step.MaxPosition = {1.0f, 3.0f, 0.0f};
    // This does not pull the target back when a move ends: y is still at least 2 after 15 frames,
    // though the target started at 0. The return comes with the sequence's Reset below.
    step.ResetPositionOnFinish = true;
    // The destination is drawn at random, so several plays are checked; 15 frames let each move
    // finish before the next begins.
    for (int play = 0; play < 5; ++play) {
        sequence.Play();
        world.Frames(15);
        const glm::vec3 end = At(step, 0);
        EXPECT_GE(end.x, -1.0f);
        EXPECT_LE(end.x, 1.0f);
        EXPECT_GE(end.y, 2.0f);
        EXPECT_LE(end.y, 3.0f);
    }
    sequence.Reset();
    EXPECT_EQ(At(step, 0), step.InitialPositions[0]);
}

class InstantiateFeedbackTest : public ::testing::Test {
public:
    // Loads the wider asset folder, as the steps spawn from the template Level/Tree. EXPECT is
    // used because an ASSERT can't stand in a constructor.
    InstantiateFeedbackTest() { EXPECT_TRUE(world.Runtime().GetAssets().LoadFolder("Programming/Assets")); }
    TarnelFeedbackInstantiateObject& AddStep() {
        auto& step = sequence.AddFeedback<TarnelFeedbackInstantiateObject>();
        step.ObjectToInstantiate = Engine::TemplateRef{"Level/Tree"};
        step.PositionMode = TarnelFeedbackInstantiateObject::PositionModes::WorldPosition;
        step.m_RotationMode = TarnelFeedbackInstantiateObject::RotationModes::WorldPosition;
        return step;
    }
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    Engine::FeedbackSequence& sequence = world.Create("host").AddComponent<Engine::FeedbackSequence>();
};

TEST_F(InstantiateFeedbackTest, APoolOfFiveSpawnsFiveThenNothingAndSaysSo) {
    auto& step = AddStep();
    step.VfxCreateObjectPool = true;
    std::vector<Engine::SceneObject*> spawned;
    step.OnSpawn.Listeners().Subscribe([&](Engine::SceneObject* object) { spawned.push_back(object); });
    // Initialise fills the pool, so the pool option has to be set before it.
    sequence.Initialise();
    ASSERT_EQ(step.pooledObjects.size(), 5u);
    EXPECT_EQ(step.objectPool->Name(), "FeedbackObjectPool");
    // Nothing deactivates the spawned objects, so the sixth play finds all five in use. OnSpawn
    // still fires, with null, so a listener has to be ready for that.
    for (int i = 0; i < 6; ++i) sequence.Play();
    ASSERT_EQ(spawned.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_NE(spawned[static_cast<std::size_t>(i)], nullptr);
    EXPECT_EQ(spawned[5], nullptr);
    EXPECT_FALSE(step.newObject);
    // One goes back to the pool: it is reused, and its turns add up.
    step.m_TargetRotation = {0.0f, 90.0f, 0.0f};
    // An inactive object counts as free, so this alone hands it back to the pool.
    spawned[0]->SetActive(false);
    const glm::quat before = spawned[0]->GetTransform().Rotation();
    sequence.Play();
    EXPECT_EQ(step.newObject.Get(), spawned[0]);
    // The inverse of the old rotation times the new one leaves just the turn made by this play,
    // whatever rotation the object had before.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * spawned[0]->GetTransform().Rotation()));
    EXPECT_NEAR(turned, 90.0f, 0.01f);
}

TEST_F(InstantiateFeedbackTest, CopiesSpawnAtTheirPlaceWithTheOffsetAndTheBoundActionsRun) {
    auto& step = AddStep();
    step.TargetPosition = {2.0f, 0.0f, 5.0f};
    step.VfxPositionOffset = {0.0f, 1.0f, 0.0f};
    Engine::SceneObject& parent = world.Create("parent");
    step.m_Parent = parent;
    // Bindings run on a spawn alongside the listeners subscribed from code.
    step.OnSpawn.m_Bindings.push_back({{}, true, Engine::DesignerAction::Deactivate});
    sequence.Play();
    Engine::SceneObject* copy = step.newObject.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(2.0f, 1.0f, 5.0f));
    EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_FALSE(copy->ActiveSelf());  // the designer's binding acted on the spawned object
    step.PositionMode = TarnelFeedbackInstantiateObject::PositionModes::Script;
    // In Script mode the place comes from the position given to Play instead of TargetPosition,
    // and the offset is still added: (7, 0, 0) plus (0, 1, 0). The mode is read at each play, so
    // it can change between two plays.
    sequence.Play({7.0f, 0.0f, 0.0f});
    EXPECT_EQ(step.newObject->GetTransform().Position(), glm::vec3(7.0f, 1.0f, 0.0f));
}

}  // namespace
