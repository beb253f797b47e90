/*
 * Pins down when routines, the engine's coroutines, resume and when they end. A component starts a
 * routine, whose body runs at once up to its first wait; the world's frames then resume it
 * according to the kind of wait. Tests advance a TestWorld by a set number of frames and compare
 * counters, flags or a journal of "what@frame" entries with the exact frame expected. Ownership
 * tests stop the routine, deactivate or destroy its object, and then check that nothing resumes
 * and that the scheduler's live count drops accordingly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/handle/Handle.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// An empty component, there to own the routines a test starts.
struct Host : Component {};

// Counts the frames it runs in, from its start on.
Routine CountEveryFrame(int& n) {
    // The increment comes before the wait, so the start itself counts: after k frames n is k + 1.
    for (;;) {
        ++n;
        co_await NextFrame{};
    }
}

class RoutineTest : public ::testing::Test {
public:
    Testing::TestWorld world;  // fixed frames of 0.02 s
    // Must stay declared after world, since members are initialized in declaration order and this
    // one is created from it.
    Host& host = world.Create("host").AddComponent<Host>();
    std::vector<std::string> journal;

    // Is 0 until the first frame runs, so entries marked @0 were written while the routine was
    // being started.
    std::uint64_t Frame() { return world.Runtime().GetTime().FrameCount(); }
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Frame())); }
};

TEST(RoutineWaits, SecondsWaitResumesOnTheFirstFrameAtWhichGameTimeAdvancedThatMuch) {
    struct Case {
        float seconds;
        std::uint64_t resumeFrame;  // started before frame 1
    };
    // Waits round up to whole frames: 0.11 s is 5.5 frames of 0.02 s and resumes on the 6th. Zero
    // and negative waits still give up control until frame 1. 0.1 and 1.0 fall right on a frame
    // boundary and must not slip to the next through rounding.
    const Case cases[] = {{0.0f, 1}, {-1.0f, 1}, {0.02f, 1}, {0.1f, 5}, {0.11f, 6}, {1.0f, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Testing::TestWorld local;
        Host& h = local.Create("h").AddComponent<Host>();
        std::uint64_t resumedAt = 0;
        // Routine lambdas called on the spot take their data as parameters, not captures.
        // Parameters are kept in the coroutine's own frame, while captures live in the lambda
        // object, a temporary that is gone after this statement, before the routine resumes. What
        // the reference parameters refer to must still outlive the routine.
        h.StartRoutine([](float s, Testing::TestWorld& w, std::uint64_t& out) -> Routine {
            co_await WaitSeconds{s};
            out = w.Runtime().GetTime().FrameCount();
        }(c.seconds, local, resumedAt));
        local.Frames(60);
        EXPECT_EQ(resumedAt, c.resumeFrame);
    }
}

TEST_F(RoutineTest, RealTimeWaitIgnoresTheTimeScale) {
    world.Runtime().GetTime().SetTimeScale(0.0f);
    bool game = false, real = false;
    host.StartRoutine([](bool& done) -> Routine {
        co_await WaitSeconds{0.1f};
        done = true;
    }(game));
    host.StartRoutine([](bool& done) -> Routine {
        co_await WaitRealSeconds{0.1f};
        done = true;
    }(real));
    world.Frames(10);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game) << "game time stands still at time scale 0";
}

TEST_F(RoutineTest, NextFrameFromAFrameHookResumesInTheFollowingFrame) {
    struct Starter : Component {
        RoutineTest* test;
        bool started = false;
        void OnFrame() override {
            // OnFrame runs again in later frames; without this guard each would start another
            // routine and add to the journal.
            if (started) return;
            started = true;
            test->Note("frame-hook");
            StartRoutine(Body());
        }
        Routine Body() {
            co_await NextFrame{};
            test->Note("resumed");
        }
    };
    // The pointer is set before the first frame runs, because OnFrame uses it right away.
    world.Create("s").AddComponent<Starter>().test = this;
    world.Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame-hook@1", "resumed@2"}));
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterRenderingInTheSameFrame) {
    struct LateHook : Component {
        RoutineTest* test;
        void OnAfterFrame() override { test->Note("after-frame"); }
    };
    world.Create("late").AddComponent<LateHook>().test = this;
    host.StartRoutine([](RoutineTest& t) -> Routine {
        // Moves the routine into frame 1, so that the first end-of-frame wait begins in the middle
        // of a frame.
        co_await NextFrame{};
        t.Note("frame-wait");
        co_await EndOfFrame{};
        t.Note("end-of-frame");
        // Begun while the end of frame 1 is being handled, this wait must hold until the end of
        // frame 2 and not resume in the same pass.
        co_await EndOfFrame{};
        t.Note("end-of-frame");
    }(*this));
    world.Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame-wait@1", "after-frame@1", "end-of-frame@1", "after-frame@2",
                                                 "end-of-frame@2", "after-frame@3"}))
        << "frame waits resume before the after-frame hooks, end-of-frame waits after them";
}

TEST_F(RoutineTest, ConditionWaitsAreTestedEachFrameFromTheNextFrameOn) {
    int counter = 0;
    bool untilDone = false, whileDone = false;
    host.StartRoutine([](int& c, bool& done) -> Routine {
        co_await WaitUntil{[&c] { return c >= 3; }};
        done = true;
    }(counter, untilDone));
    host.StartRoutine([](int& c, bool& done) -> Routine {
        co_await WaitWhile{[&c] { return c < 2; }};
        done = true;
    }(counter, whileDone));
    for (int frame = 1; frame <= 4; ++frame) {
        // Raised before the frame runs, so the conditions see the new value in that same frame:
        // the WaitWhile ends in frame 2 and the WaitUntil in frame 3. Frame 4 shows that both
        // flags stay set.
        ++counter;
        world.Frames(1);
        EXPECT_EQ(whileDone, counter >= 2) << "frame " << frame;
        EXPECT_EQ(untilDone, counter >= 3) << "frame " << frame;
    }
}

TEST_F(RoutineTest, NamedConditionWaitsInsideLoopsKeepTheirCapturedStateAlive) {
    // The form the routine header asks for inside blocks; the sanitizer build checks that the
    // scheduler owns the condition for as long as it waits and frees it once.
    bool done = false;
    host.StartRoutine([](bool& out) -> Routine {
        // Shared between the routine and the captured copies in the conditions, so a condition
        // released too early or twice would disturb its ownership.
        auto counter = std::make_shared<int>(0);
        // Each test of a condition raises the counter by one. Round 0 passes the first wait at 2
        // and the second at 3; round 1 passes them at 4 and 6.
        for (int round = 0; round < 2; ++round) {
            WaitUntil even{[counter] { return ++*counter % 2 == 0; }};
            co_await even;
            WaitWhile notThird{[counter] { return ++*counter % 3 != 0; }};
            co_await notThird;
        }
        out = *counter > 0;
    }(done));
    world.Frames(20);
    EXPECT_TRUE(done);
}

// Awaited by another routine instead of being started on a component. Its 0.04 s wait takes two
// frames.
Routine Inner(RoutineTest& t, int& steps) {
    t.Note("inner-begin");
    co_await WaitSeconds{0.04f};
    ++steps;
    t.Note("inner-end");
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
    int steps = 0;
    host.StartRoutine([](RoutineTest& t, int& s) -> Routine {
        t.Note("outer-begin");
        co_await Inner(t, s);
        t.Note("outer-after");
        co_await Inner(t, s);
        t.Note("outer-end");
    }(*this, steps));
    world.Frames(5);
    EXPECT_EQ(steps, 2);
    // Both handovers happen without losing a frame: the inner body begins in the frame it is
    // awaited, and the parent goes on in the frame the inner one ends. The two inner runs
    // therefore end in frames 2 and 4.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer-begin@0", "inner-begin@0", "inner-end@2", "outer-after@2",
                                                 "inner-begin@2", "inner-end@4", "outer-end@4"}));
    EXPECT_EQ(world.Runtime().GetRoutines().LiveCount(), 0u);
}

TEST(RoutineOwnership, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyedAndNeverResumeAfter) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing and take the
        // world and object as arguments.
        void (*end)(Testing::TestWorld&, SceneObject&);
    };
    const Case cases[] = {
        {"deactivated", [](Testing::TestWorld&, SceneObject& o) { o.SetActive(false); }},
        {"destroyed", [](Testing::TestWorld& w, SceneObject& o) { w.World().Destroy(o); }},
        {"parent destroyed",
         [](Testing::TestWorld& w, SceneObject& o) { w.World().Destroy(o.GetTransform().Parent()->Owner()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld local;
        SceneObject& parent = local.Create("parent");
        SceneObject& object = local.Create("child", &parent.GetTransform());
        Host& h = object.AddComponent<Host>();
        int ticks = 0;
        h.StartRoutine([](int& t) -> Routine {
            for (;;) {
                ++t;
                co_await NextFrame{};
            }
        }(ticks));
        local.Frames(2);
        // One tick from the start and one from each of the two frames.
        EXPECT_EQ(ticks, 3);
        // The plain reference can't be used once the object may have been destroyed; the handle
        // can be asked whether it still exists.
        Handle<SceneObject> survivor(object);
        c.end(local, object);
        local.Frames(3);
        EXPECT_LE(ticks, 4) << "at most the frame of the destroy itself";
        const int frozen = ticks;
        // Applies to the deactivated case, where the object lives on. Switching it back on must
        // not revive the routine.
        if (survivor && !survivor->ActiveSelf()) survivor->SetActive(true);
        local.Frames(3);
        EXPECT_EQ(ticks, frozen) << "a stopped routine is gone, not paused";
        EXPECT_EQ(local.Runtime().GetRoutines().LiveCount(), 0u);
    }
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
    int a = 0, b = 0;
    RoutineId first = host.StartRoutine(CountEveryFrame(a));
    host.StartRoutine(CountEveryFrame(b));
    world.Frames(1);
    host.StopRoutine(first);
    world.Frames(2);
    // The first routine counted its start and one frame before it was stopped; the second counted
    // its start and all three frames.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
}

// Finished routines leave their room to later ones: a later routine runs as new, whoever owns
// it, and nothing done to the ended one (its owner going, its old id stopped) reaches it.
TEST_F(RoutineTest, ARoutineStartedAfterOthersEndedRunsAsNew) {
    int a = 0, b = 0;
    const RoutineId first = host.StartRoutine(CountEveryFrame(a));
    world.Frames(1);
    host.StopRoutine(first);
    world.Frames(1);
    Host& other = world.Create("other").AddComponent<Host>();
    const RoutineId second = other.StartRoutine(CountEveryFrame(b));
    // Ids must differ even if the new routine takes over the ended one's room, or the old id would
    // stop the wrong routine below.
    EXPECT_NE(second, first);
    world.Frames(2);
    EXPECT_EQ(b, 3);
    // Both the outdated id and the former owner's deactivation are tried while the second routine
    // runs under another component; b must still rise from 3 to 4.
    host.StopRoutine(first);
    host.GetSceneObject().SetActive(false);
    world.Frames(1);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(world.Runtime().GetRoutines().LiveCount(), 1u);
}

// Frames of ended routines serve later ones: routines of many frame sizes, started and ended
// over and over side by side, each keep what they hold across their waits.
TEST_F(RoutineTest, RoutinesOfManySizesStartedAndEndedTogetherKeepWhatTheyHold) {
    int broken = 0;
    // This lambda does capture, which works because it is a named local that lives until the
    // routines have ended; they reach broken through it after each wait. Count can't be deduced
    // from the arguments, hence the explicit operator() calls below.
    const auto holding = [&broken]<std::size_t Count>(int seed) -> Routine {
        std::array<int, Count> held{};
        // Values depend on both seed and index, so two routines sharing memory by mistake would
        // find each other's numbers.
        for (std::size_t i = 0; i < Count; ++i) held[i] = seed + static_cast<int>(i);
        // Waits one to three frames depending on the seed: 0 waits one, 1 waits two, 2 waits
        // three.
        for (int wait = 0; wait < 1 + seed % 3; ++wait) co_await NextFrame{};
        for (std::size_t i = 0; i < Count; ++i) broken += held[i] != seed + static_cast<int>(i);
    };
    for (int round = 0; round < 6; ++round) {
        for (int n = 0; n < 8; ++n) {
            const int seed = round * 100 + n;
            host.StartRoutine(holding.template operator()<8>(seed));
            host.StartRoutine(holding.template operator()<40>(seed));
            host.StartRoutine(holding.template operator()<200>(seed));
        }
        // A single frame per round ends just the routines with one wait, so the next round starts
        // new ones among others still holding their arrays.
        world.Frames(1);
    }
    // Enough for the last round, whose longest routines had two waits left.
    world.Frames(4);
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(world.Runtime().GetRoutines().LiveCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDeactivateItsOwnObject) {
    int after = 0;
    host.StartRoutine([](Host& h, int& n) -> Routine {
        co_await NextFrame{};
        // Stops the routine from within its own body. The call returns here and the body runs on
        // to its next wait, from which it must never resume, so the increment isn't reached.
        h.GetSceneObject().SetActive(false);
        co_await NextFrame{};
        ++n;
    }(host, after));
    world.Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.Runtime().GetRoutines().LiveCount(), 0u);
}

TEST_F(RoutineTest, CallAfterRunsOnceWhenItsTimeComesUnlessTheOwnerStops) {
    int calls = 0;
    // 0.06 s is three frames: nothing may happen after two, and the five that follow must bring
    // exactly one call.
    host.CallAfter(0.06f, [&calls] { ++calls; });
    world.Frames(2);
    EXPECT_EQ(calls, 0);
    world.Frames(5);
    EXPECT_EQ(calls, 1);

    host.CallAfter(0.02f, [&calls] { ++calls; });
    // Deactivated before any frame runs, so the call that was due one frame later is dropped and
    // the count stays at 1.
    host.GetSceneObject().SetActive(false);
    world.Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    host.StartRoutine([]() -> Routine {
        // Puts the throw after a wait, so it happens while the world runs a frame and not inside
        // StartRoutine. An exception that got out of Frames would fail the test.
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }());
    world.Frames(2);
    EXPECT_TRUE(world.Logged("exception: routine failed"));
    EXPECT_EQ(world.Runtime().GetRoutines().LiveCount(), 0u);
}

}  // namespace
