#pragma once

#include <boost/describe/enum.hpp>
#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/spline/SplinePoint.h"

namespace Engine {

// How control points make a curve. Catmull-Rom passes through every point (centripetal, so
// unevenly spaced points neither overshoot nor loop). Bezier lists anchor, out-handle,
// in-handle, anchor, ... and passes through the anchors only.
enum class SplineType { CatmullRom = 0, Bezier = 1 };
BOOST_DESCRIBE_ENUM(SplineType, CatmullRom, Bezier)

// A curve of cubic Bezier segments in world space, sampled once into a table of arc lengths,
// so that places can be asked for by distance and nearest points found without solving
// the curve from scratch. Positions always lie exactly on the curve; the table only maps
// distance to curve parameter.
class SplineCurve {
public:
    SplineCurve() = default;
    // `toWorld` places the control points; its up axis is the up of the spline's frame.
    SplineCurve(const std::vector<glm::vec3>& points, SplineType type, bool closed, int samplesPerSegment,
                const glm::mat4& toWorld);

    // Why these settings make no curve, or an empty string when they do.
    static std::string Problem(std::size_t pointCount, SplineType type, bool closed, int samplesPerSegment);

    bool Empty() const { return m_segments.empty(); }
    bool Closed() const { return m_closed; }
    std::size_t SegmentCount() const { return m_segments.size(); }
    float Length() const { return m_samples.empty() ? 0.0f : m_samples.back().distance; }

    // Open curves clamp percent and distance to their ends; closed ones wrap around.
    SplinePoint Evaluate(double percent) const;
    SplinePoint EvaluateAtDistance(float distance) const;
    // The point of the curve closest to `point`.
    SplinePoint Nearest(const glm::vec3& point) const;

private:
    struct Segment {
        glm::vec3 p0, p1, p2, p3;
    };
    struct Sample {
        float distance;  // arc length from the start to this sample
        glm::vec3 position;
    };

    struct Bounds {  // a sphere around one segment's samples, and so around its chords
        glm::vec3 centre;
        float radius;
    };
    struct Local {
        glm::vec3 position, velocity, acceleration;  // derivatives by the curve parameter
    };

    // The curve parameter runs from 0 to SegmentCount(); its integer part picks the segment.
    Local At(double param) const;
    // At(param).velocity alone: arc lengths need only the speed, many times a query.
    glm::vec3 VelocityAt(double param) const;
    static glm::vec3 Velocity(const Segment& segment, float u);
    double ArcLength(double from, double to) const;
    std::size_t SampleBefore(double param) const;
    float DistanceAt(double param) const;
    double ParamAt(float distance) const;
    SplinePoint PointAt(double param) const;
    double Refine(const glm::vec3& point, double param, double lowest, double highest) const;

    std::vector<Segment> m_segments;
    std::vector<Sample> m_samples;  // samplesPerSegment per segment, evenly spaced in parameter
    std::vector<Bounds> m_bounds;   // one per segment, so that nearest-point searches skip far ones
    int m_samplesPerSegment = 1;
    bool m_closed = false;
    glm::vec3 m_origin{0.0f};  // where an empty curve answers from
    glm::vec3 m_up{0.0f, 1.0f, 0.0f};
    glm::vec3 m_fallbackRight{1.0f, 0.0f, 0.0f};  // for a curve running straight up or down
};

}  // namespace Engine
