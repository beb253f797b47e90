/*
 * Steps a coroutine frame by frame to see when a state's DoAction returns to its awaiter. With an
 * action set, the awaiter resumes once that action has finished; with none, the state logs an
 * error and gives control back after one frame.
 */
#include <gtest/gtest.h>

#include "game/flow/levelloop/State.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Core::LevelLoop::State;
using Tarnel::Core::LevelLoop::StateAction;

struct TwoFrameAction : StateAction {
    int runs = 0, resets = 0, framesDone = 0;
    Engine::Routine Action() override {
        ++runs;
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
        framesDone = 2;
    }
    void Reset() override { ++resets; }
};

struct Runner : Engine::Component {};

TEST(State, DoActionRunsTheActionToItsEnd) {
    Testing::TestWorld world;
    auto& owner = world.Create("loop").AddComponent<Runner>();
    TwoFrameAction action;
    State state("Play");
    state.m_Action = &action;
    bool ended = false;
    // The lambda captures nothing and takes references as parameters: the lambda object dies with
    // this statement, while the coroutine frame keeps its parameters.
    owner.StartRoutine([](State& s, bool& done) -> Engine::Routine {
        co_await s.DoAction();
        done = true;
    }(state, ended));

    EXPECT_EQ(action.runs, 1);
    // StartRoutine already ran the action to its first NextFrame, so this frame only brings it to
    // the second.
    world.Frames(1);
    EXPECT_FALSE(ended);
    world.Frames(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(action.framesDone, 2);

    state.Reset();
    EXPECT_EQ(action.resets, 1);
}

TEST(State, AMissingActionIsLoggedUnderTheStateNameAndEndsAfterOneFrame) {
    Testing::TestWorld world;
    auto& owner = world.Create("loop").AddComponent<Runner>();
    State state("Finish");
    bool ended = false;
    owner.StartRoutine([](State& s, bool& done) -> Engine::Routine {
        co_await s.DoAction();
        done = true;
    }(state, ended));
    EXPECT_TRUE(world.Logged("error: [Finish] Action Can Not Be Null"));
    EXPECT_FALSE(ended);
    world.Frames(1);
    EXPECT_TRUE(ended);

    state.Reset();  // logged, not a crash
    // DoAction logged one line and Reset the other.
    EXPECT_EQ(world.LogLines().size(), 2u);
}

}  // namespace
