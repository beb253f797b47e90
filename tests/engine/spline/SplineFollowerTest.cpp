/*
 * Runs a follower along splines frame by frame and checks where it ends up, which spline it is on
 * and which end events it sends. Each test builds a small world, gives the follower a spline, a
 * percent and a speed, then advances frames of 0.02 s, so expected distances can be worked out by
 * hand from the speed. What a frame overshoots at a connection or a loop carries over. Random
 * choices draw on the world's seed, which makes them repeatable. Table tests open a new world for
 * each row, while the fixture holds one world per test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplineTestShapes.h"
#include "support/VectorNear.h"

namespace {

using namespace Engine;
using namespace SplineShapes;
using Direction = SplineFollower::Direction;

using Testing::Near;

// Frames of 0.02 s: a follower at speed v moves 0.02 v a frame.
class SplineFollowerTest : public ::testing::Test {
protected:
    Testing::TestWorld world;

    // The follower sits on an object of its own and is tied to the spline through m_Spline. Its
    // end behaviour, direction and offset keep their defaults unless the test changes them before
    // the first frame.
    SplineFollower& MakeFollower(Spline& spline, float speed, double percent = 0.0) {
        auto& follower = world.Create("runner").AddComponent<SplineFollower>();
        follower.m_Spline = &spline;
        follower.m_FollowSpeed = speed;
        follower.m_Percent = percent;
        return follower;
    }
    Spline& Line(const std::string& name, glm::vec3 from, glm::vec3 to) { return MakeSpline(world, name, {from, to}); }
};

// Table cases each build their own world; one engine runtime exists at a time.
TEST(SplineFollower, AdvancesSpeedTimesFrameTimeAlongTheArcAndKeepsItsOffsetInTheSplineFrame) {
    struct Case {
        const char* name;
        bool circle;
        float speed;
        Direction direction;
        double startPercent;
        glm::vec2 offset;
    };
    // No row reaches an end in its 40 frames, so the expected distance stays a straight line: the
    // backward run starts at 0.8 of 30, which is 24, and loses 0.1 a frame to finish at 20. The
    // circle is about 31.4 long; from 0.1 the follower goes from 3.14 to 9.54.
    const Case cases[] = {
        {"forward on a line", false, 5.0f, Direction::Forward, 0.0, {0, 0}},
        {"backward on a line", false, 5.0f, Direction::Backward, 0.8, {0, 0}},
        {"negative speed runs against the direction", false, -5.0f, Direction::Forward, 0.8, {0, 0}},
        {"round a circle, offset outward and up", true, 8.0f, Direction::Forward, 0.1, {1.5f, 0.5f}},
        {"back round a circle, offset inward", true, 8.0f, Direction::Backward, 0.6, {-2.0f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld local;
        Spline& spline = c.circle ? MakeSpline(local, "track", BezierCircle(5.0f), SplineType::Bezier, true)
                                  : MakeSpline(local, "track", {{0, 0, 0}, {0, 0, 30}});
        auto& follower = local.Create("runner").AddComponent<SplineFollower>();
        follower.m_Spline = &spline;
        follower.m_FollowSpeed = c.speed;
        follower.m_Direction = c.direction;
        follower.m_Percent = c.startPercent;
        follower.m_MotionOffset = c.offset;

        const float start = static_cast<float>(c.startPercent) * spline.Length();
        // Speed and direction each carry a sign: speed -5 going Forward and speed 5 going Backward
        // both give -0.1 a frame.
        const float perFrame = c.speed * 0.02f * (c.direction == Direction::Forward ? 1.0f : -1.0f);
        for (int frame = 1; frame <= 40; ++frame) {
            // One frame at a time, so that an error in a single step shows at its own frame and
            // not only in the sum.
            local.Frames(1);
            const float expected = start + perFrame * static_cast<float>(frame);
            ASSERT_NEAR(follower.Distance(), expected, 1e-3f) << "frame " << frame;
        }
        const SplinePoint place = spline.EvaluateAtDistance(follower.Distance());
        const Transform& transform = follower.GetTransform();
        EXPECT_TRUE(Near(transform.Position(), place.position + place.right * c.offset.x + place.up * c.offset.y, 1e-4f));
        EXPECT_TRUE(Near(transform.Forward(), place.forward, 1e-4f));
        EXPECT_TRUE(Near(transform.Up(), {0, 1, 0}, 1e-4f));
        if (c.circle) {  // right points out of this circle, so the offset changes the radius
            const glm::vec3 at = transform.Position();
            // The tolerance is wider here because a Bezier curve only approximates a circle.
            EXPECT_NEAR(glm::length(glm::vec2(at.x, at.z)), 5.0f + c.offset.x, 3e-3f);
        }
    }
}

TEST_F(SplineFollowerTest, SettingThePercentPlacesTheObjectAtOnce) {
    Spline& spline = Line("track", {0, 0, 0}, {0, 0, 10});
    // Speed 0 and no frame run: the object can only have moved through SetPercent itself. A
    // quarter of 10 is z 2.5, and right of a spline heading along +z is +x, hence x 2.
    SplineFollower& follower = MakeFollower(spline, 0.0f);
    follower.m_MotionOffset = {2, 0};
    follower.SetPercent(0.25);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {2, 0, 2.5f}, 1e-5f));
    follower.SetPercent(3.0);  // an open spline clamps
    EXPECT_EQ(follower.m_Percent, 1.0);
}

// A follower at speed 0 asks for the same percent every frame; the place it is given must still
// be the spline's as it stands now.
TEST(SplineFollower, AFollowerStandingStillStaysOnItsSplineWhenTheSplineChanges) {
    struct Change {
        const char* name;
        void (*apply)(Spline& spline, Spline& other, SplineFollower& follower);
        glm::vec3 expected;
    };
    const Change changes[] = {
        {"the spline's object moved", [](Spline& s, Spline&, SplineFollower&) { s.GetTransform().SetPosition({3, 0, 0}); },
         {3, 0, 5}},
        {"its points edited", [](Spline& s, Spline&, SplineFollower&) { s.m_Points = {{0, 0, 0}, {0, 0, 20}}; },
         {0, 0, 10}},
        {"another spline given", [](Spline&, Spline& other, SplineFollower& f) { f.m_Spline = &other; }, {-4, 0, 5}},
        {"its offset changed", [](Spline&, Spline&, SplineFollower& f) { f.m_MotionOffset = {1, 2}; }, {1, 2, 5}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Testing::TestWorld local;
        Spline& spline = MakeSpline(local, "track", {{0, 0, 0}, {0, 0, 10}});
        Spline& other = MakeSpline(local, "side", {{-4, 0, 0}, {-4, 0, 10}});
        auto& follower = local.Create("runner").AddComponent<SplineFollower>();
        follower.m_Spline = &spline;
        follower.m_FollowSpeed = 0.0f;
        follower.m_Percent = 0.5;
        // These frames settle the follower first, so a place remembered from the old spline or
        // offset would be caught after the change.
        local.Frames(2);
        ASSERT_TRUE(Near(follower.GetTransform().Position(), {0, 0, 5}, 1e-5f));
        change.apply(spline, other, follower);
        local.Frames(1);
        // The percent is kept and not the distance: when the points grow from 10 to 20 long, 0.5
        // moves from z 5 to z 10.
        EXPECT_TRUE(Near(follower.GetTransform().Position(), change.expected, 1e-4f));
    }
}

TEST_F(SplineFollowerTest, StopFollowingLeavesTheObjectAlone) {
    Spline& spline = Line("track", {0, 0, 0}, {0, 0, 10});
    SplineFollower& follower = MakeFollower(spline, 5.0f);
    world.Frames(2);
    // Two frames at 0.1 have brought the follower to 0.2. From here the frames must change neither
    // that distance nor the place set by hand.
    follower.m_Follow = false;
    follower.GetTransform().SetPosition({7, 7, 7});
    world.Frames(3);
    EXPECT_NEAR(follower.Distance(), 0.2f, 1e-5f);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {7, 7, 7}, 1e-6f));
}

TEST(SplineFollower, AtTheEndOfASplineItStopsWrapsOrTakesAConnection) {
    using End = SplineFollower::EndBehaviour;
    struct Case {
        const char* name;
        End end;
        bool connected;
        bool firstConnectionDestroyed;
        const char* endsOn;
        float distance;  // after the frames below, on `endsOn`
    };
    // From 9.9 of 10 at 0.2 a frame: one frame later it is 0.1 past the end.
    const Case cases[] = {
        {"stop", End::Stop, false, false, "a", 10.0f},
        {"loop", End::Loop, false, false, "a", 0.1f},
        {"connection", End::Stop, true, false, "b", 0.1f},
        {"connection before looping", End::Loop, true, false, "b", 0.1f},
        {"destroyed connection is skipped", End::Stop, true, true, "c", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld local;
        Spline& a = MakeSpline(local, "a", {{0, 0, 0}, {0, 0, 10}});
        Spline& b = MakeSpline(local, "b", {{0, 0, 10}, {10, 0, 10}});
        Spline& cSpline = MakeSpline(local, "c", {{0, 0, 10}, {-10, 0, 10}});
        // An entry with just a spline leaves at the end and joins at the start. In these rows the
        // first usable entry wins, so b is taken unless it has been destroyed, and then c.
        if (c.connected) a.m_Connections = {{&b}, {&cSpline}};
        if (c.firstConnectionDestroyed) {
            local.World().Destroy(b.GetSceneObject());
            local.Frames(1);
        }
        auto& follower = local.Create("runner").AddComponent<SplineFollower>();
        follower.m_Spline = &a;
        follower.m_Percent = 0.99;
        follower.m_FollowSpeed = 10.0f;
        follower.m_EndBehaviour = c.end;
        std::vector<std::string> ends;
        follower.SubscribeEndReached(
            [&](SplineFollower&, Spline& spline, Direction) { ends.push_back(spline.ObjectName()); });

        local.Frames(1);
        ASSERT_TRUE(follower.m_Spline);
        EXPECT_EQ(follower.m_Spline->ObjectName(), c.endsOn);
        EXPECT_NEAR(follower.Distance(), c.distance, 1e-4f);
        // The event names the spline whose end was reached, even when the follower already stands
        // on b or c afterwards.
        EXPECT_EQ(ends, std::vector<std::string>{"a"});
        local.Frames(5);  // a follower resting at an end does not report it again
        // The rows that keep moving go only 1.0 further, to 1.1 of 10, so they meet no second end
        // either.
        EXPECT_EQ(ends.size(), 1u);
    }
}

TEST_F(SplineFollowerTest, TravellingBackwardPastTheStartStopsThere) {
    Spline& spline = Line("track", {0, 0, 0}, {0, 0, 10});
    // Starts at 0.1 and moves back 0.2 a frame: the first frame would reach -0.1 and is held at 0.
    // The two further frames must not send the event again.
    SplineFollower& follower = MakeFollower(spline, 10.0f, 0.01);
    follower.m_Direction = Direction::Backward;
    std::vector<Direction> ends;
    follower.SubscribeEndReached([&](SplineFollower&, Spline&, Direction d) { ends.push_back(d); });
    world.Frames(3);
    EXPECT_EQ(follower.m_Percent, 0.0);
    EXPECT_EQ(ends, std::vector<Direction>{Direction::Backward});
}

TEST_F(SplineFollowerTest, ConnectedSplinesCarryTheFollowerOnAcrossSeveralInOneFrame) {
    Spline& a = Line("a", {0, 0, 0}, {0, 0, 1});
    Spline& b = Line("b", {0, 0, 1}, {0, 0, 2});
    Spline& c = Line("c", {0, 0, 2}, {0, 0, 10});
    // The 2.5 units of the frame use up 1 on a and 1 on b, and the last 0.5 falls on c, at z 2.5
    // in the world.
    a.m_Connections = {{&b}};
    b.m_Connections = {{&c}};
    SplineFollower& follower = MakeFollower(a, 125.0f);  // 2.5 a frame
    world.Frames(1);
    EXPECT_EQ(follower.m_Spline.Get(), &c);
    EXPECT_NEAR(follower.Distance(), 0.5f, 1e-4f);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {0, 0, 2.5f}, 1e-4f));
}

// A side road that leaves a 100-long track at 40 and joins it again at 70: the track's branch
// onto the road and the road's way on from its end back onto the track.
TEST(SplineFollower, ASideRoadIsLeftAndRejoinedWhereItsConnectionsSay) {
    using Behaviour = SplineFollower::ConnectionBehaviour;
    struct Case {
        const char* name;
        Behaviour behaviour;
        const char* startsOn;
        double startPercent;
        int frames;
        const char* endsOn;
        float distance;  // after the frames, on `endsOn`
        bool endReached;
    };
    // 2 units a frame.
    const Case cases[] = {
        {"the usual way keeps to the track past the branch", Behaviour::Next, "track", 0.39, 1, "track", 41.0f, false},
        {"random takes the branch, keeping what it overshot", Behaviour::Random, "track", 0.39, 1, "road", 1.0f, false},
        {"past the branch point the track goes on", Behaviour::Random, "track", 0.41, 1, "track", 43.0f, false},
        {"along the road and back onto the track at its join point", Behaviour::Random, "track", 0.39, 16, "track",
         71.0f, true},
        {"the road's end leads onto the track for the usual way too", Behaviour::Next, "road", 0.95, 1, "track", 70.5f,
         true},
        {"rejoining at the branch's own point does not leave again", Behaviour::Random, "loop", 0.9, 1, "track",
         40.0f + 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld local;
        Spline& track = MakeSpline(local, "track", {{0, 0, 0}, {0, 0, 100}});
        Spline& road = MakeSpline(local, "road", {{4, 0, 40}, {4, 0, 70}});
        Spline& loop = MakeSpline(local, "loop", {{-4, 0, 30}, {-4, 0, 40}});  // joins at the branch point
        // Each entry holds the spline, the percent where this one is left and the percent where
        // the other is joined. The 16-frame row travels 32 units from 39: 1 to the branch, 30
        // along the road, and the last 1 from the join point at 70 to 71.
        track.m_Connections = {{&road, 0.4, 0.0}};
        road.m_Connections = {{&track, 1.0, 0.7}};
        // From 9 on the 10-long loop, 2 units overshoot the end by 1 and land on the track at 40
        // plus 1. The branch at 40 is the very point of joining and must not count as passed.
        loop.m_Connections = {{&track, 1.0, 0.4}};
        Spline* splines[] = {&track, &road, &loop};
        auto& follower = local.Create("runner").AddComponent<SplineFollower>();
        for (Spline* spline : splines)
            if (spline->ObjectName() == c.startsOn) follower.m_Spline = spline;
        follower.m_Percent = c.startPercent;
        follower.m_FollowSpeed = 100.0f;
        follower.m_ConnectionBehaviour = c.behaviour;
        bool endReached = false;
        // Leaving by a branch part of the way along is not an end, so the row that turns onto the
        // road expects no event; running off the end of the road or the loop does send one.
        follower.SubscribeEndReached([&](SplineFollower&, Spline&, Direction) { endReached = true; });

        local.Frames(c.frames);
        ASSERT_TRUE(follower.m_Spline);
        EXPECT_EQ(follower.m_Spline->ObjectName(), c.endsOn);
        EXPECT_NEAR(follower.Distance(), c.distance, 1e-3f);
        EXPECT_EQ(endReached, c.endReached);
        const SplinePoint place = follower.m_Spline->EvaluateAtDistance(follower.Distance());
        EXPECT_TRUE(Near(follower.GetTransform().Position(), place.position, 1e-4f));
    }
}

// Two branches leave a track at the same point and a third further on: a follower at random
// takes one of the first two, never the later one it has not reached.
TEST(SplineFollower, RandomTakesOneOfTheBranchesAtTheFirstPointItPasses) {
    std::vector<std::string> taken;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Testing::TestWorld world(0.02f, seed);
        Spline& track = MakeSpline(world, "track", {{0, 0, 0}, {0, 0, 100}});
        Spline& left = MakeSpline(world, "left", {{-4, 0, 40}, {-4, 0, 60}});
        Spline& right = MakeSpline(world, "right", {{4, 0, 40}, {4, 0, 60}});
        Spline& later = MakeSpline(world, "later", {{4, 0, 45}, {4, 0, 60}});
        // The later branch is listed between the other two, so neither its place in the list nor
        // the long step may get it chosen.
        track.m_Connections = {{&left, 0.4}, {&later, 0.45}, {&right, 0.4}};
        auto& follower = world.Create("runner").AddComponent<SplineFollower>();
        follower.m_Spline = &track;
        follower.m_Percent = 0.3;
        follower.m_FollowSpeed = 1000.0f;  // 20 a frame: past both branch points in one frame
        follower.m_ConnectionBehaviour = SplineFollower::ConnectionBehaviour::Random;
        world.Frames(1);
        ASSERT_TRUE(follower.m_Spline);
        taken.push_back(follower.m_Spline->ObjectName());
        // From 30, a step of 20 passes the branch at 40 by 10, and that remainder is travelled on
        // the branch taken. The branch at 45 would have left only 5.
        EXPECT_NEAR(follower.Distance(), 10.0f, 1e-3f);
    }
    EXPECT_NE(std::count(taken.begin(), taken.end(), "left"), 0);
    EXPECT_NE(std::count(taken.begin(), taken.end(), "right"), 0);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), "later"), 0);
}

// Two ways out of a junction that both lead back to it, so a follower keeps choosing; the
// answer is the way taken each time round.
std::vector<std::string> RandomWays(std::uint64_t seed) {
    Testing::TestWorld world(0.02f, seed);
    Spline& junction = MakeSpline(world, "junction", {{0, 0, 0}, {0, 0, 1}});
    Spline& left = MakeSpline(world, "left", {{0, 0, 1}, {0, 0, 2}});
    Spline& right = MakeSpline(world, "right", {{0, 0, 1}, {0, 0, 2}});
    junction.m_Connections = {{&left}, {&right}};
    left.m_Connections = {{&junction}};
    right.m_Connections = {{&junction}};
    auto& follower = world.Create("runner").AddComponent<SplineFollower>();
    follower.m_Spline = &junction;
    follower.m_FollowSpeed = 60.0f;  // 1.2 splines a frame
    follower.m_ConnectionBehaviour = SplineFollower::ConnectionBehaviour::Random;
    std::vector<std::string> ways;
    follower.SubscribeEndReached([&](SplineFollower&, Spline& from, Direction) {
        // Each round passes two ends, the junction's and the side way's. Only the second is
        // recorded, which gives one entry a round.
        if (&from != &junction) ways.push_back(from.ObjectName());
    });
    // A round is 2 units, so the 24th ends at 48 and the 25th is still under way.
    world.Frames(41);  // 49.2 units: 24 times round
    return ways;
}

TEST(SplineFollower, RandomConnectionsRepeatForTheRunsSeed) {
    const std::vector<std::string> first = RandomWays(7);
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(RandomWays(7), first);
    EXPECT_NE(std::count(first.begin(), first.end(), "left"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "right"), 0);
    EXPECT_NE(RandomWays(8), first);
}
TEST_F(SplineFollowerTest, AListenerThatMovesTheFollowerHasTheLastWord) {
    Spline& a = Line("a", {0, 0, 0}, {0, 0, 10});
    Spline& elsewhere = Line("elsewhere", {50, 0, 0}, {50, 0, 10});
    SplineFollower& follower = MakeFollower(a, 10.0f, 0.99);
    follower.m_EndBehaviour = SplineFollower::EndBehaviour::Loop;
    // The listener runs in the middle of the move: without it the follower would loop to 0.1 on a.
    // Once SetSpline has placed it at 0.5, the leftover 0.1 must not be applied on top.
    follower.SubscribeEndReached([&](SplineFollower& f, Spline&, Direction) { f.SetSpline(elsewhere, 0.5); });
    world.Frames(1);
    EXPECT_EQ(follower.m_Spline.Get(), &elsewhere);
    EXPECT_EQ(follower.m_Percent, 0.5);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {50, 0, 5}, 1e-4f));
}

}  // namespace
