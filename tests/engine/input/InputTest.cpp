/*
 * Runs Input through whole frames of a TestWorld and checks, after each one, which notifications
 * it raised and what finger, key and screen state it reports. Events come in two ways: a scripted
 * InputTimeline added as a source, or Push straight onto Input. Recorder turns the notifications
 * into one line of text per frame, so it has to subscribe before the frames it should capture. The
 * InputTimeline tests check that JSON gives the same frames as a timeline built in code, and that
 * bad input throws a message saying where the problem is.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// The casts cut the fraction off toward zero, so a movement of 29.9 would read 29 and fail a
// comparison with 30. Finger 0 moving by (30, -10) in a held notification reads "held0(30,-10)".
std::string Describe(const char* what, const Finger& f) {
    return std::string(what) + std::to_string(f.index) + "(" + std::to_string(static_cast<int>(f.screenDelta.x)) +
           "," + std::to_string(static_cast<int>(f.screenDelta.y)) + ")";
}

// Records every finger notification, one line per frame, in the order they were raised.
class Recorder {
public:
    // The listeners capture this and the recorder never unsubscribes them, so no frame may run
    // once the recorder is gone.
    explicit Recorder(Input& input) {
        input.TouchStarted().Subscribe([this](const Finger& f) { Add(Describe("start", f)); });
        input.FingerDown().Subscribe([this](const Finger& f) { Add(Describe("down", f)); });
        input.FingerHeld().Subscribe([this](const Finger& f) { Add(Describe("held", f)); });
        // Raised with the whole list of touching fingers at once; their indices are joined without
        // a separator, so fingers 0 and 1 read "gesture[01]".
        input.Gesture().Subscribe([this](const std::vector<Finger>& fingers) {
            std::string line = "gesture[";
            for (const Finger& f : fingers) line += std::to_string(f.index);
            Add(line + "]");
        });
        input.FingerUp().Subscribe([this](const Finger& f) { Add(Describe("up", f)); });
        input.TouchEnded().Subscribe([this](const Finger& f) { Add(Describe("end", f)); });
    }
    // The frames so far, each as its notifications separated by spaces ("" for a quiet frame).
    std::vector<std::string> Frames(Testing::TestWorld& world, int count) {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            // Cleared before the frame and not after it, so anything noted outside the loop cannot
            // slip into the first line.
            m_line.clear();
            world.Frames(1);
            frames.push_back(m_line);
        }
        return frames;
    }

private:
    void Add(const std::string& text) { m_line += (m_line.empty() ? "" : " ") + text; }
    std::string m_line;
};

// The tests ignore the returned pointer and still expect the events to arrive, so they count on
// Input keeping the source alive.
std::shared_ptr<InputTimeline> AddTimeline(Testing::TestWorld& world, InputTimeline timeline) {
    auto source = std::make_shared<InputTimeline>(std::move(timeline));
    world.Runtime().GetInput().AddSource(source);
    return source;
}

TEST(Input, ScriptedDragGivesPerFrameMovementAndTheDownHeldUpSequence) {
    Testing::TestWorld world;  // frames of 0.02 s: frame n ends at n * 0.02
    Recorder recorder(world.Runtime().GetInput());
    // Down at frame 2, four moves of +30 px in x and -10 px in y, lift at frame 7.
    AddTimeline(world, InputTimeline().Drag(0, {100, 500}, {220, 460}, 0.04, 0.08, 0.02));

    // The drag has 0.08 / 0.02 = 4 moves, each of 120 / 4 = 30 px in x and -40 / 4 = -10 px in y.
    // The lift comes one step after the last move, which is why that move still shows as held and
    // the up carries no movement.
    const std::vector<std::string> expected{
        "",
        "start0(0,0) down0(0,0) held0(0,0) gesture[0]",
        "held0(30,-10) gesture[0]",
        "held0(30,-10) gesture[0]",
        "held0(30,-10) gesture[0]",
        "held0(30,-10) gesture[0]",
        "up0(0,0) end0(0,0)",
        "",
    };
    EXPECT_EQ(recorder.Frames(world, 8), expected);
}

TEST(Input, FingerStateFollowsTheFrames) {
    Testing::TestWorld world;
    Input& input = world.Runtime().GetInput();
    // Finger 3 is the only one down, and it sits at place 0 of Fingers(): the list is not indexed
    // by finger number, FindFinger looks that up.
    AddTimeline(world, InputTimeline().Down(0.02, 3, {10, 20}).Move(0.04, 3, {15, 20}).Up(0.06, 3));

    world.Frames(1);
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_TRUE(input.Fingers()[0].down);
    EXPECT_EQ(input.Fingers()[0].startScreenPosition, glm::vec2(10, 20));
    world.Frames(1);
    ASSERT_EQ(input.Fingers().size(), 1u);
    // The finger still touches here; down is true only for the frame in which the touch began.
    EXPECT_FALSE(input.Fingers()[0].down);
    EXPECT_EQ(input.Fingers()[0].screenPosition, glm::vec2(15, 20));
    world.Frames(1);
    // Lifted: gone from the touching list, still visible for the frame it went up.
    EXPECT_TRUE(input.Fingers().empty());
    // ASSERT ends the test on null, before the next line would dereference it.
    ASSERT_NE(input.FindFinger(3), nullptr);
    EXPECT_TRUE(input.FindFinger(3)->up);
    world.Frames(1);
    EXPECT_EQ(input.FindFinger(3), nullptr);
}

TEST(Input, TapWithinOneFrameIsDownAndUpWithoutHeld) {
    Testing::TestWorld world;
    Recorder recorder(world.Runtime().GetInput());
    // Both events fall in the frame ending at 0.02, and no finger is touching once they are taken
    // in, so neither held nor gesture is raised.
    AddTimeline(world, InputTimeline().Down(0.02, 0, {5, 5}).Up(0.02, 0));
    EXPECT_EQ(recorder.Frames(world, 2), (std::vector<std::string>{"start0(0,0) down0(0,0) up0(0,0) end0(0,0)", ""}));
}

TEST(Input, TouchEndsOnlyWhenTheLastFingerLifts) {
    Testing::TestWorld world;
    Recorder recorder(world.Runtime().GetInput());
    AddTimeline(world, InputTimeline()
                           .Down(0.02, 0, {0, 0})
                           .Down(0.04, 1, {50, 50})
                           .Up(0.06, 0)
                           .Up(0.08, 1));
    // Start comes with the first finger only and end with the last. In the third frame finger 0
    // lifts while finger 1 stays: held and gesture are raised for finger 1 before up0, and no end0
    // follows.
    const std::vector<std::string> expected{
        "start0(0,0) down0(0,0) held0(0,0) gesture[0]",
        "down1(0,0) held0(0,0) held1(0,0) gesture[01]",
        "held1(0,0) gesture[1] up0(0,0)",
        "up1(0,0) end1(0,0)",
    };
    EXPECT_EQ(recorder.Frames(world, 4), expected);
}

TEST(Input, KeysAreDownHeldAndUpByFrame) {
    Testing::TestWorld world;
    Input& input = world.Runtime().GetInput();
    AddTimeline(world, InputTimeline().KeyDown(0.02, Key::F1).KeyUp(0.06, Key::F1).KeyDown(0.08, Key::A).KeyUp(0.08, Key::A));
    struct Expect {
        Key key;
        bool down, held, up;
    };
    // Held is already true in the frame of the press and already false in the frame of the
    // release. F1 goes down at 0.02 and up at 0.06, which makes frames 1 to 3; A does both at
    // 0.08, in frame 4.
    const std::vector<Expect> frames{
        {Key::F1, true, true, false},
        {Key::F1, false, true, false},
        {Key::F1, false, false, true},
        {Key::A, true, false, true},  // pressed and released within one frame
        {Key::A, false, false, false},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        world.Frames(1);
        const Expect& e = frames[i];
        EXPECT_EQ(input.GetKeyDown(e.key), e.down) << "frame " << i + 1;
        EXPECT_EQ(input.GetKey(e.key), e.held) << "frame " << i + 1;
        EXPECT_EQ(input.GetKeyUp(e.key), e.up) << "frame " << i + 1;
    }
}

TEST(Input, PushedEventsArriveAtTheNextPollAfterTheSources) {
    Testing::TestWorld world;
    Input& input = world.Runtime().GetInput();
    AddTimeline(world, InputTimeline().Down(0.02, 0, {10, 10}));
    input.Push(InputEvent::Move(0, {40, 10}));  // the bot's move, queued before the frame
    world.Frames(1);
    ASSERT_EQ(input.Fingers().size(), 1u);
    // Had the pushed move been applied before the timeline's down, no finger would have been there
    // to move and the position would be (10, 10). The movement of 40 - 10 = 30 counts even in the
    // frame of the down.
    EXPECT_EQ(input.Fingers()[0].screenPosition, glm::vec2(40, 10));
    EXPECT_EQ(input.Fingers()[0].screenDelta, glm::vec2(30, 0));
}

TEST(Input, FingersMoveInTheCanvasReferencePixelsToo) {
    Testing::TestWorld world;
    Input& input = world.Runtime().GetInput();
    input.SetCanvasScale(0.5f);  // a 540-wide window showing a 1080-wide layout
    input.Push(InputEvent::Down(0, {10, 10}));
    world.Frames(1);
    input.Push(InputEvent::Move(0, {110, 40}));
    world.Frames(1);
    ASSERT_EQ(input.Fingers().size(), 1u);
    EXPECT_EQ(input.Fingers()[0].screenDelta, glm::vec2(100, 30));
    // The canvas movement is the screen movement divided by the scale: 100 / 0.5 = 200 and 30 /
    // 0.5 = 60.
    EXPECT_EQ(input.Fingers()[0].delta, glm::vec2(200, 60));

    // A rejected scale leaves the last good one in place, so both rounds expect 0.5.
    for (const float bad : {0.0f, -1.0f}) {
        input.SetCanvasScale(bad);
        EXPECT_EQ(input.CanvasScale(), 0.5f) << bad;
    }
    EXPECT_TRUE(world.Logged("canvas scale 0.000000 is not positive; keeping 0.500000"));
}

TEST(Input, MovesWithoutAFingerDownAreIgnored) {
    Testing::TestWorld world;
    Input& input = world.Runtime().GetInput();
    input.Push(InputEvent::Move(0, {40, 10}));
    input.Push(InputEvent::Up(0));
    world.Frames(1);
    // Neither event may create a finger, not even one that shows as up for this frame.
    EXPECT_TRUE(input.Fingers().empty());
    EXPECT_EQ(input.FindFinger(0), nullptr);
}

TEST(InputTimeline, JsonTimelineReplaysLikeTheSameTimelineBuiltInCode) {
    // Finger is left out after the first event, and the drag has no step; matching the timeline in
    // code shows that they default to 0 and 0.02.
    const char* json = R"({"events": [
        {"time": 0.02, "type": "down", "finger": 0, "position": {"x": 100, "y": 500}},
        {"time": 0.04, "type": "move", "position": {"x": 130, "y": 490}},
        {"time": 0.06, "type": "up"},
        {"time": 0.1, "type": "drag", "from": {"x": 0, "y": 0}, "to": {"x": 60, "y": 0}, "duration": 0.04}
    ]})";
    // Each run has a world of its own, so both timelines start from time 0.
    const auto run = [](InputTimeline timeline) {
        Testing::TestWorld world;
        Recorder recorder(world.Runtime().GetInput());
        AddTimeline(world, std::move(timeline));
        return recorder.Frames(world, 9);
    };
    const auto fromJson = run(InputTimeline::Parse(json, "drag.json"));
    const auto fromCode = run(InputTimeline()
                                  .Down(0.02, 0, {100, 500})
                                  .Move(0.04, 0, {130, 490})
                                  .Up(0.06, 0)
                                  .Drag(0, {0, 0}, {60, 0}, 0.1, 0.04, 0.02));
    EXPECT_EQ(fromJson, fromCode);
    // The event at 0.1 s lands exactly on frame 5, although 5 x 0.02 in floats is not 0.1.
    EXPECT_EQ(fromJson[4], "start0(0,0) down0(0,0) held0(0,0) gesture[0]");
    // The drag covers 60 px in 0.04 / 0.02 = 2 moves, 30 px each.
    EXPECT_EQ(fromJson[5], "held0(30,0) gesture[0]");
}

TEST(InputTimeline, BadJsonNamesTheSourceThePointerAndTheProblem) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The pointer leads to the offending value, or to the object around it when a member is
    // missing: /events/0/time for a negative time, /events/0 for no time at all. Each message is
    // searched for as a part of the whole, so the text may go on after it.
    const std::vector<Case> cases{
        {R"({"events": [{"time": 0, "type": "mov"}]})", "t.json: /events/0/type: expected one of down, move"},
        {R"({"events": [{"type": "up"}]})", "t.json: /events/0: missing \"time\""},
        {R"({"events": [{"time": -1, "type": "up"}]})", "t.json: /events/0/time: expected a non-negative number"},
        {R"({"events": [{"time": 0, "type": "keydown", "key": "F13"}]})", "t.json: /events/0/key: expected a key name"},
        {R"({"events": [{"time": 0, "type": "down", "position": {"x": 1}}]})",
         "t.json: /events/0/position: missing \"y\""},
        {R"({"events": [{"time": 0, "type": "up", "finger": -2}]})", "t.json: /events/0/finger: expected a finger index"},
        {R"({"events": [{"time": 0, "type": "drag", "from": {"x": 0, "y": 0}, "to": {"x": 1, "y": 0},
             "duration": 1, "step": 0}]})", "t.json: /events/0/step: expected a positive number"},
        {R"({"event": []})", "t.json: /: missing \"events\""},
        {R"([1, 2)", "t.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            InputTimeline::Parse(c.json, "t.json");
            // Reached only when Parse did not throw; the failure is noted and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(InputTimeline, LoadingAMissingFileNamesThePath) {
    try {
        // A file that cannot be found has to throw, not give an empty timeline.
        InputTimeline::Load("/nonexistent/timeline.json");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/timeline.json"), std::string::npos) << e.what();
    }
}

TEST(Input, ScreenDefaultsToAPortraitPhoneAndRejectsEmptySizes) {
    Testing::TestWorld world;
    Input& input = world.Runtime().GetInput();
    EXPECT_EQ(input.ScreenSize(), glm::ivec2(1080, 1920));
    // One bad side is enough to turn down the whole size, and the earlier one stays.
    input.SetScreen(0, 600, 96);
    EXPECT_EQ(input.ScreenSize(), glm::ivec2(1080, 1920));
    EXPECT_TRUE(world.Logged("screen size 0x600 is not positive"));
    // Unlike a side of the screen, a dpi of 0 is accepted and reported as it is.
    input.SetScreen(1920, 1080, 0);
    EXPECT_EQ(input.ScreenSize(), glm::ivec2(1920, 1080));
    EXPECT_EQ(input.Dpi(), 0.0f);
}

}  // namespace
