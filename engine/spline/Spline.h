#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/spline/SplineConnection.h"
#include "engine/spline/SplineCurve.h"

namespace Engine {

// A path through the scene: control points in this object's local space, queried in world
// space by relative position (percent 0..1) or by distance along the arc. The frame's up
// is this object's up, so a road laid on the ground stays level through its curves.
class Spline : public Component {
public:
    std::vector<glm::vec3> m_Points;
    SplineType m_Type = SplineType::CatmullRom;
    bool m_Closed = false;
    int m_SamplesPerSegment = 32;  // arc-length table resolution
    // Ways onto other splines. Of those leaving from the end, the first is the usual way on;
    // the others, and those branching off the middle, are taken by followers that pick their
    // connections at random.
    std::vector<SplineConnection> m_Connections;

    float Length() const { return Curve().Length(); }
    SplinePoint Evaluate(double percent) const { return Curve().Evaluate(percent); }
    SplinePoint EvaluateAtDistance(float distance) const { return Curve().EvaluateAtDistance(distance); }
    SplinePoint Nearest(const glm::vec3& worldPoint) const { return Curve().Nearest(worldPoint); }

    // What is wrong with m_Connections, one line each: a way to no spline, or one leaving or
    // joining outside 0..1 (a follower takes it at the nearer end of that range).
    std::vector<std::string> ConnectionProblems() const;

    // Each of ConnectionProblems() is logged once, as a warning, when the spline starts: a follower
    // skips a way to no spline and takes a position outside 0..1 at the nearer end.
    void OnStart() override;

    // The sampled curve, rebuilt when the fields or the object's placement changed since the
    // last query. Settings that make no curve are logged once and give an empty curve.
    const SplineCurve& Curve() const;
    // Changes whenever the curve is rebuilt, so that meshes made from it know to follow.
    std::uint64_t Revision() const {
        Curve();
        return m_revision;
    }

    BOOST_DESCRIBE_CLASS(Spline, (), (m_Points, m_Type, m_Closed, m_SamplesPerSegment, m_Connections), (), ())

private:
    struct BuiltFrom {
        std::vector<glm::vec3> points;
        SplineType type;
        bool closed;
        int samplesPerSegment;
        glm::mat4 toWorld;
    };
    mutable SplineCurve m_curve;
    mutable BuiltFrom m_builtFrom{};
    mutable std::string m_loggedProblem;  // so a broken spline asked every frame logs once
    mutable std::uint64_t m_revision = 0;
};

}  // namespace Engine
