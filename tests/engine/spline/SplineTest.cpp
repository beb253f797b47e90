/*
 * Compares spline queries with shapes whose answer is known, straight lines and circles, and for a
 * winding road with a dense search. The shape table feeds the length and spacing tests; the other
 * tests set up their own curves. Percent and distance are both measured along the arc and not
 * along the curve parameter, so equal steps give equal spacing however uneven the control points
 * are. The last tests look at the log, where a spline that makes no curve or a connection that
 * cannot be taken is reported under its object's name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineTestShapes.h"
#include "support/VectorNear.h"

namespace {

using namespace Engine;
using namespace SplineShapes;

using Testing::Near;

struct SplineShapeCase {
    const char* name;
    std::vector<glm::vec3> points;
    SplineType type;
    bool closed;
    float length;     // exact
    float tolerance;  // relative
};

std::vector<SplineShapeCase> Shapes() {
    return {
        // Unevenly spaced points and handles: the parameter runs at very different speeds.
        {"straight Catmull-Rom", {{0, 0, 0}, {0, 0, 1}, {0, 0, 7}, {0, 0, 10}}, SplineType::CatmullRom, false, 10.0f,
         1e-5f},
        {"straight Bezier", {{0, 0, 0}, {0, 0, 9}, {0, 0, 9.5f}, {0, 0, 10}}, SplineType::Bezier, false, 10.0f, 1e-5f},
        {"Bezier circle", BezierCircle(5.0f), SplineType::Bezier, true, 2.0f * kPi * 5.0f, 3e-4f},
        {"Catmull-Rom circle", CatmullRomCircle(5.0f, 24), SplineType::CatmullRom, true, 2.0f * kPi * 5.0f, 1e-3f},
    };
}

TEST(Spline, ArcLengthMatchesTheExactLength) {
    for (const SplineShapeCase& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        Testing::TestWorld world;
        Spline& spline = MakeSpline(world, "track", shape.points, shape.type, shape.closed);
        // The table's tolerance is a fraction of the length: 3e-4 on a circle of 31.4 allows about
        // 0.0094.
        EXPECT_NEAR(spline.Length(), shape.length, shape.length * shape.tolerance);
    }
}

TEST(Spline, PlacesByDistanceAreEvenlySpacedAlongTheArc) {
    for (const SplineShapeCase& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        Testing::TestWorld world;
        Spline& spline = MakeSpline(world, "track", shape.points, shape.type, shape.closed);
        // In this table the closed shapes are exactly the circles, so the flag also picks the
        // formula for the expected place.
        const bool circle = shape.closed;
        for (int k = 0; k <= 20; ++k) {
            // The last step, k = 20, asks for the full length, which on a closed spline is the
            // start again; the sine and cosine of a full turn agree with that.
            const float distance = spline.Length() * static_cast<float>(k) / 20.0f;
            const SplinePoint place = spline.EvaluateAtDistance(distance);
            SCOPED_TRACE(distance);
            // Where a point that far along the exact shape lies, and which way it heads.
            const float angle = 2.0f * kPi * static_cast<float>(k) / 20.0f;
            // The circles start at (5, 0, 0) and run towards +z, so a quarter of the length lies
            // at (0, 0, 5).
            const glm::vec3 expected = circle ? glm::vec3(5.0f * std::cos(angle), 0, 5.0f * std::sin(angle))
                                              : glm::vec3(0, 0, distance);
            const glm::vec3 heading = circle ? glm::vec3(-std::sin(angle), 0, std::cos(angle)) : glm::vec3(0, 0, 1);
            EXPECT_TRUE(Near(place.position, expected, circle ? 4e-3f : 1e-3f));
            EXPECT_TRUE(Near(place.forward, heading, 2e-3f));
            EXPECT_TRUE(Near(place.up, {0, 1, 0}, 1e-5f));
            EXPECT_TRUE(Near(place.right, glm::cross(glm::vec3(0, 1, 0), heading), 2e-3f));
            EXPECT_NEAR(spline.Evaluate(place.percent).position.x, place.position.x, 1e-4f);
        }
    }
}

TEST(Spline, OpenSplinesClampAndClosedOnesWrap) {
    Testing::TestWorld world;
    Spline& line = MakeSpline(world, "line", {{0, 0, 0}, {0, 0, 10}});
    EXPECT_TRUE(Near(line.Evaluate(1.5).position, {0, 0, 10}, 1e-5f));
    EXPECT_TRUE(Near(line.EvaluateAtDistance(-3.0f).position, {0, 0, 0}, 1e-5f));

    Spline& loop = MakeSpline(world, "loop", BezierCircle(5.0f), SplineType::Bezier, true);
    EXPECT_TRUE(Near(loop.Evaluate(1.25).position, loop.Evaluate(0.25).position, 1e-4f));
    // A quarter of the length back from the start is three quarters of the way round, at (0, 0,
    // -5).
    EXPECT_TRUE(Near(loop.EvaluateAtDistance(-loop.Length() / 4).position, {0, 0, -5}, 4e-3f));
}

TEST(Spline, FollowsItsObjectIntoTheWorld) {
    Testing::TestWorld world;
    Spline& spline = MakeSpline(world, "track", {{0, 0, 0}, {0, 0, 10}});
    EXPECT_TRUE(Near(spline.Evaluate(1.0).position, {0, 0, 10}, 1e-4f));

    // Moved and turned right after a first query: the cached table must not be reused.
    Transform& transform = spline.GetTransform();
    transform.SetLocalPosition({100, 0, 0});
    transform.SetLocalEulerAngles({0, 90, 0});
    transform.SetLocalScale({2, 2, 2});
    const SplinePoint end = spline.Evaluate(1.0);
    // The local end (0, 0, 10) is doubled to 20, turned by 90 degrees about y onto +x and then
    // moved by 100, giving 120.
    EXPECT_TRUE(Near(end.position, {120, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near(end.forward, {1, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(end.right, {0, 0, -1}, 1e-4f));
    EXPECT_NEAR(spline.Length(), 20.0f, 1e-4f);
}

TEST(Spline, NearestPointLiesOnTheCurveClosestToTheQuery) {
    struct Case {
        const char* name;
        bool circle;
        glm::vec3 query;
        glm::vec3 nearest;
        double percent;
    };
    // On the circle the nearest place lies at the query's own angle: 1 radian is 1/(2 pi) of the
    // way round, about 0.159. The seam row sits slightly before the start, at about -0.1/6
    // radians, and its percent must come out just under 1, near 0.997, and not just above 0.
    const Case cases[] = {
        {"beside a line", false, {3, 2, 4}, {0, 0, 4}, 0.4},
        {"past the end of a line", false, {1, 0, 15}, {0, 0, 10}, 1.0},
        {"before the start of a line", false, {0, 0, -2}, {0, 0, 0}, 0.0},
        {"outside a circle", true, {8 * std::cos(1.0f), 0, 8 * std::sin(1.0f)}, {5 * std::cos(1.0f), 0, 5 * std::sin(1.0f)},
         1.0 / (2 * kPi)},
        {"inside and above a circle", true, {-3, 4, 0.0f}, {-5, 0, 0}, 0.5},
        {"near the seam of a circle", true, {6, 0, -0.1f}, {5 * std::cos(-0.1f / 6), 0, 5 * std::sin(-0.1f / 6)},
         1.0 - 0.1 / 6 / (2 * kPi)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        // The middle point stands at 2 of 10, so percent 0.4 at z 4 is right only by arc length;
        // counting by segments, that place would lie past one half.
        Spline& spline = c.circle ? MakeSpline(world, "track", BezierCircle(5.0f), SplineType::Bezier, true)
                                  : MakeSpline(world, "track", {{0, 0, 0}, {0, 0, 2}, {0, 0, 10}});
        const SplinePoint nearest = spline.Nearest(c.query);
        EXPECT_TRUE(Near(nearest.position, c.nearest, 2e-3f));
        EXPECT_NEAR(nearest.percent, c.percent, 2e-4);
        EXPECT_NEAR(nearest.distance, static_cast<float>(c.percent) * spline.Length(), 1e-2f);
    }
}

TEST(Spline, NearestPointOnALongWindingRoadMatchesASearchOfTheWholeCurve) {
    Testing::TestWorld world;
    std::vector<glm::vec3> points;
    for (int i = 0; i < 40; ++i) {
        const float z = 10.0f * static_cast<float>(i);
        points.push_back({12.0f * std::sin(z * 0.03f), 2.0f * std::sin(z * 0.11f), z});
    }
    Spline& road = MakeSpline(world, "road", points);
    const float length = road.Length();
    for (const glm::vec3 query : {glm::vec3(0, 0, 0), glm::vec3(15, 3, 120), glm::vec3(-20, 0, 200),
                                  glm::vec3(0, 30, 390), glm::vec3(5, -1, 55.5f), glm::vec3(40, 0, 300)}) {
        SCOPED_TRACE(testing::Message() << query.x << ", " << query.y << ", " << query.z);
        float bestDistance = INFINITY, best = 0.0f;
        for (int k = 0; k <= 10000; ++k) {
            // The steps are about 0.04 long, a little finer than the 0.05 by which the found
            // distance may differ from the best sample.
            const float distance = length * static_cast<float>(k) / 10000.0f;
            const float gap = glm::length(road.EvaluateAtDistance(distance).position - query);
            if (gap < bestDistance) {
                bestDistance = gap;
                best = distance;
            }
        }
        const SplinePoint nearest = road.Nearest(query);
        // The gap is the firmer measure: near the closest place it hardly changes, so two slightly
        // different distances can be almost equally good.
        EXPECT_NEAR(glm::length(nearest.position - query), bestDistance, 1e-3f);
        EXPECT_NEAR(nearest.distance, best, 0.05f);
    }
}

TEST(Spline, SettingsThatMakeNoCurveAreLoggedWithTheObjectName) {
    struct Case {
        std::size_t points;
        SplineType type;
        bool closed;
        int samples;
        const char* says;
    };
    // An open Bezier spline takes 4, 7 or 10 points and a closed one 3, 6 or 9, since its last
    // segment ends on the first point; 5 and 4 miss these counts by one.
    const Case cases[] = {
        {1, SplineType::CatmullRom, false, 32, "at least 2 control points; it has 1"},
        {2, SplineType::CatmullRom, true, 32, "at least 3 control points; it has 2"},
        {5, SplineType::Bezier, false, 32, "3k+1 control points"},
        {4, SplineType::Bezier, true, 32, "3k control points"},
        {4, SplineType::CatmullRom, false, 0, "m_SamplesPerSegment must be at least 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Testing::TestWorld world;
        std::vector<glm::vec3> points;
        for (std::size_t i = 0; i < c.points; ++i) points.push_back({0, 0, static_cast<float>(i)});
        Spline& spline = MakeSpline(world, "broken road", points, c.type, c.closed);
        // Changed before the first query, since it is a query that brings out the message here: no
        // frame is run.
        spline.m_SamplesPerSegment = c.samples;
        EXPECT_EQ(spline.Length(), 0.0f);
        EXPECT_TRUE(Near(spline.Evaluate(0.5).position, {0, 0, 0}, 1e-6f));
        EXPECT_TRUE(world.Logged("error: Spline on 'broken road': "));
        EXPECT_TRUE(world.Logged(c.says));
        spline.Length();
        EXPECT_EQ(world.LogLines().size(), 1u) << "logged again for the same problem";
    }
}

// A connection that cannot be taken as written names the spline and the connection when the
// level starts, not only in the content check.
TEST(Spline, ConnectionsThatCannotBeTakenAsWrittenAreLoggedAtStart) {
    Testing::TestWorld world;
    Spline& road = MakeSpline(world, "side road", {{0, 0, 0}, {0, 0, 10}}, SplineType::CatmullRom, false);
    Spline& track = MakeSpline(world, "fork", {{0, 0, 0}, {0, 0, 10}}, SplineType::CatmullRom, false);
    // Three entries each break one rule: leave above 1, no spline, join below 0. The fourth is
    // valid and must stay out of the log.
    track.m_Connections = {SplineConnection{road, 1.5, 0.0}, SplineConnection{{}, 0.5, 0.0},
                           SplineConnection{road, 0.5, -0.25}, SplineConnection{road, 0.5, 0.5}};
    world.Frames(1);
    const std::vector<std::string> expected = {
        "warning: Spline on 'fork': m_Connections[0].m_Leave is 1.500000; it must be within 0..1",
        "warning: Spline on 'fork': m_Connections[1] leads to no spline",
        "warning: Spline on 'fork': m_Connections[2].m_Join is -0.250000; it must be within 0..1"};
    // Comparing the whole log also fails on an extra line or on another order than that of the
    // connections.
    EXPECT_EQ(world.LogLines(), expected);
}

}  // namespace
