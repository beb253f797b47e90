/*
 * Turns control points into cubic Bezier segments in world space and answers queries by distance,
 * by percent and by nearest point. The constructor fills the segments, then the arc-length table,
 * then the bounds, each from the one before. A distance query finds a curve parameter through the
 * table (ParamAt) and evaluates the segment there (PointAt). A nearest query scans the table's
 * chords, refines the parameter (Refine) and goes back from parameter to distance (DistanceAt).
 * The private lookups need at least one segment, so the public queries answer for an empty curve
 * before reaching them.
 */
#include "engine/spline/SplineCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTiny = 1e-6f;

// Knot spacing of a centripetal Catmull-Rom span; never zero, so that repeated points
// give a short, flat span instead of a division by zero.
float KnotSpan(const glm::vec3& a, const glm::vec3& b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

glm::vec3 Place(const glm::mat4& toWorld, const glm::vec3& local) { return glm::vec3(toWorld * glm::vec4(local, 1.0f)); }

glm::vec3 Axis(const glm::mat4& toWorld, const glm::vec3& local, const glm::vec3& fallback) {
    // w is 0, so translation drops out and only rotation and scale act on the direction; an axis
    // scaled to nothing gives the fallback instead of NaN.
    const glm::vec3 axis(toWorld * glm::vec4(local, 0.0f));
    return glm::length(axis) > kTiny ? glm::normalize(axis) : fallback;
}

}  // namespace

std::string SplineCurve::Problem(std::size_t pointCount, SplineType type, bool closed, int samplesPerSegment) {
    const std::string has = "; it has " + std::to_string(pointCount);
    if (samplesPerSegment < 1)
        return "m_SamplesPerSegment must be at least 1; it is " + std::to_string(samplesPerSegment);
    if (type == SplineType::CatmullRom) {
        if (!closed && pointCount < 2) return "an open Catmull-Rom spline needs at least 2 control points" + has;
        if (closed && pointCount < 3) return "a closed Catmull-Rom spline needs at least 3 control points" + has;
        return {};
    }
    // The size test has to come first: a single point would pass the remainder test, as 0 % 3 is
    // 0. 7 points pass, as two segments sharing the middle anchor.
    if (!closed && (pointCount < 4 || (pointCount - 1) % 3 != 0))
        return "an open Bezier spline needs 3k+1 control points (anchor, out-handle, in-handle, anchor, ...)" + has;
    if (closed && (pointCount < 3 || pointCount % 3 != 0))
        return "a closed Bezier spline needs 3k control points (anchor, out-handle, in-handle, ...)" + has;
    return {};
}

SplineCurve::SplineCurve(const std::vector<glm::vec3>& points, SplineType type, bool closed, int samplesPerSegment,
                         const glm::mat4& toWorld)
    : m_samplesPerSegment(samplesPerSegment),
      m_closed(closed),
      m_origin(Place(toWorld, glm::vec3(0.0f))),
      m_up(Axis(toWorld, {0, 1, 0}, {0, 1, 0})),
      m_fallbackRight(Axis(toWorld, {1, 0, 0}, {1, 0, 0})) {
    // Leaves segments and table empty, which Empty() and Length() go by. The origin is already
    // set, so an empty curve still answers from its object's place.
    if (!Problem(points.size(), type, closed, samplesPerSegment).empty()) return;

    // Both kinds become Bezier segments in local space; an affine placement maps control
    // points to control points, so the segments are then moved to world space as they are.
    const auto count = static_cast<long>(points.size());
    if (type == SplineType::CatmullRom) {
        auto at = [&](long i) -> glm::vec3 {
            // C++ keeps the sign in %, so -1 % 4 is -1; adding count before the second % makes it
            // 3, the last point.
            if (closed) return points[static_cast<std::size_t>(((i % count) + count) % count)];
            // Open ends continue straight, mirroring the neighbour through the end point.
            if (i < 0) return 2.0f * points.front() - points[1];
            if (i >= count) return 2.0f * points.back() - points[points.size() - 2];
            return points[static_cast<std::size_t>(i)];
        };
        // A closed curve has one more segment, from the last point back to the first.
        const long segments = closed ? count : count - 1;
        for (long s = 0; s < segments; ++s) {
            const glm::vec3 p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
            const float d0 = KnotSpan(p0, p1), d1 = KnotSpan(p1, p2), d2 = KnotSpan(p2, p3);
            // Tangents at p1 and p2 for a parameter running 0..1 over the segment, hence the final
            // * d1. With points at 0, 1 and 5 on a line, d0 is 1 and d1 is 2, so m1 is (1 - 5/3 +
            // 2) * 2, about 2.67, and the handle lies a third of that past p1, at about 1.89.
            // Equal spans reduce m1 to (p2 - p0) / 2.
            const glm::vec3 m1 = ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1) * d1;
            const glm::vec3 m2 = ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2) * d1;
            m_segments.push_back({p1, p1 + m1 / 3.0f, p2 - m2 / 3.0f, p2});
        }
    } else {
        // Neighbours share an anchor, so each segment advances three points. 6 closed points make
        // two segments, and the last one ends at points[6 % 6], the first anchor.
        const std::size_t segments = closed ? points.size() / 3 : (points.size() - 1) / 3;
        for (std::size_t s = 0; s < segments; ++s)
            m_segments.push_back(
                {points[3 * s], points[3 * s + 1], points[3 * s + 2], points[(3 * s + 3) % points.size()]});
    }
    for (Segment& segment : m_segments)
        segment = {Place(toWorld, segment.p0), Place(toWorld, segment.p1), Place(toWorld, segment.p2),
                   Place(toWorld, segment.p3)};

    // Arc length of each sample step; the table is what makes distance queries a search.
    const std::size_t steps = m_segments.size() * static_cast<std::size_t>(samplesPerSegment);
    // Sample j stands at parameter j / samplesPerSegment, and the lookups rely on it: two segments
    // at 32 samples give 64 steps and 65 samples.
    const double step = 1.0 / samplesPerSegment;
    m_samples.reserve(steps + 1);
    // Summed in double and rounded to float only when stored, so that rounding does not pile up
    // along the table.
    double distance = 0.0;
    m_samples.push_back({0.0f, At(0.0).position});
    for (std::size_t j = 0; j < steps; ++j) {
        const double from = static_cast<double>(j) * step;
        distance += ArcLength(from, from + step);
        m_samples.push_back({static_cast<float>(distance), At(from + step).position});
    }
    for (std::size_t s = 0; s < m_segments.size(); ++s) {
        const auto first = m_samples.begin() + static_cast<std::ptrdiff_t>(s * samplesPerSegment);
        // One past the segment's end sample, which is also the next segment's first; without it
        // the last chord could stick out of the sphere.
        const auto last = first + samplesPerSegment + 1;
        glm::vec3 low = first->position, high = first->position;
        for (auto it = first; it != last; ++it) {
            low = glm::min(low, it->position);
            high = glm::max(high, it->position);
        }
        Bounds bounds{(low + high) * 0.5f, 0.0f};
        for (auto it = first; it != last; ++it)
            bounds.radius = std::max(bounds.radius, glm::length(it->position - bounds.centre));
        m_bounds.push_back(bounds);
    }
}

double SplineCurve::ArcLength(double from, double to) const {
    // Five-point Gauss-Legendre on the speed: exact for straight segments, and within one
    // sample step far closer than a chord on curves.
    static constexpr double kNodes[] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                        0.9061798459386640};
    static constexpr double kWeights[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                          0.2369268850561891, 0.2369268850561891};
    // The nodes lie in -1..1 and the weights add up to 2, so both are scaled by half the interval:
    // a constant speed of 10 from 0 to 0.5 gives 20 * 0.25 = 5.
    const double half = (to - from) * 0.5;
    double length = 0.0;
    for (int k = 0; k < 5; ++k) length += kWeights[k] * glm::length(VelocityAt(from + (kNodes[k] + 1.0) * half));
    return length * half;
}

namespace {

// The segment a curve parameter falls in, and the parameter's place within it.
struct SegmentPlace {
    std::size_t index;
    float u;
};

SegmentPlace PlaceOf(double param, std::size_t segmentCount) {
    const double last = static_cast<double>(segmentCount - 1);
    // The end of the curve belongs to the last segment: of 3 segments, 3.0 becomes index 2 with u
    // = 1, while the joint at 1.0 is index 1 with u = 0.
    const double index = std::clamp(std::floor(param), 0.0, last);
    return {static_cast<std::size_t>(index), static_cast<float>(std::clamp(param - index, 0.0, 1.0))};
}

}  // namespace

glm::vec3 SplineCurve::Velocity(const Segment& s, float u) {
    const float v = 1.0f - u;
    return 3.0f * v * v * (s.p1 - s.p0) + 6.0f * v * u * (s.p2 - s.p1) + 3.0f * u * u * (s.p3 - s.p2);
}

SplineCurve::Local SplineCurve::At(double param) const {
    const SegmentPlace place = PlaceOf(param, m_segments.size());
    const Segment& s = m_segments[place.index];
    const float u = place.u;
    const float v = 1.0f - u;
    // A segment spans one unit of curve parameter, so derivatives by u are derivatives by the
    // parameter with no further scaling.
    return {v * v * v * s.p0 + 3.0f * v * v * u * s.p1 + 3.0f * v * u * u * s.p2 + u * u * u * s.p3, Velocity(s, u),
            6.0f * v * (s.p2 - 2.0f * s.p1 + s.p0) + 6.0f * u * (s.p3 - 2.0f * s.p2 + s.p1)};
}

glm::vec3 SplineCurve::VelocityAt(double param) const {
    const SegmentPlace place = PlaceOf(param, m_segments.size());
    return Velocity(m_segments[place.index], place.u);
}

std::size_t SplineCurve::SampleBefore(double param) const {
    const double j = std::floor(param * m_samplesPerSegment);
    // Stops at the last but one sample so that j + 1 exists: of 65 samples, the end of the curve
    // gets 63.
    return static_cast<std::size_t>(std::clamp(j, 0.0, static_cast<double>(m_samples.size() - 2)));
}

float SplineCurve::DistanceAt(double param) const {
    const std::size_t j = SampleBefore(param);
    // The table gives the length up to the sample, so only the rest of one step is integrated.
    return static_cast<float>(m_samples[j].distance + ArcLength(static_cast<double>(j) / m_samplesPerSegment, param));
}

double SplineCurve::ParamAt(float distance) const {
    // Finds the first sample past the distance; the one before it starts the wanted step. Steps of
    // no length share one distance and are passed over together.
    const auto after = std::upper_bound(m_samples.begin(), m_samples.end(), distance,
                                        [](float d, const Sample& s) { return d < s.distance; });
    const auto j = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(after - m_samples.begin() - 1, 0, static_cast<std::ptrdiff_t>(m_samples.size()) - 2));
    const double low = static_cast<double>(j) / m_samplesPerSegment;
    const double high = static_cast<double>(j + 1) / m_samplesPerSegment;
    const float span = m_samples[j + 1].distance - m_samples[j].distance;
    if (span <= 0.0f) return low;
    // Linear in the step first; then Newton on the exact arc length, since the parameter's
    // speed can change a lot within one step near a short handle.
    double param = low + (high - low) * std::clamp((distance - m_samples[j].distance) / span, 0.0f, 1.0f);
    for (int i = 0; i < 3; ++i) {
        const double error = m_samples[j].distance + ArcLength(low, param) - distance;
        const double speed = glm::length(VelocityAt(param));
        if (speed < kTiny || std::abs(error) < 1e-7) break;
        // Arc length grows by speed per unit of parameter, so error / speed is the move that
        // cancels the error. The clamp keeps an overshoot within the table step that was found.
        param = std::clamp(param - error / speed, low, high);
    }
    return param;
}

SplinePoint SplineCurve::PointAt(double param) const {
    const Local local = At(param);
    SplinePoint point;
    point.position = local.position;
    glm::vec3 forward = local.velocity;
    if (glm::length(forward) < kTiny) {
        // A cusp or a run of repeated control points: look a little either side.
        const double top = static_cast<double>(m_segments.size());
        // At either end of the curve one of the two places is the point itself, and the difference
        // still looks along the curve.
        forward = At(std::min(param + 1e-3, top)).position - At(std::max(param - 1e-3, 0.0)).position;
    }
    point.forward = glm::length(forward) > kTiny ? glm::normalize(forward) : glm::cross(m_fallbackRight, m_up);
    // right is at right angles to m_up, so the frame does not roll: on a slope right stays level
    // and only up leans. When forward runs along m_up the cross product vanishes, and the fallback
    // is used with its part along forward taken out.
    glm::vec3 right = glm::cross(m_up, point.forward);
    if (glm::length(right) < kTiny) right = m_fallbackRight - point.forward * glm::dot(m_fallbackRight, point.forward);
    point.right = glm::normalize(right);
    point.up = glm::cross(point.forward, point.right);
    return point;
}

SplinePoint SplineCurve::EvaluateAtDistance(float distance) const {
    if (Empty()) {
        SplinePoint point;
        point.position = m_origin;
        return point;
    }
    const float length = Length();
    if (m_closed && length > 0.0f) {
        // fmod keeps the sign, hence the second step: on a length of 100, 250 becomes 50 and -30
        // becomes 70. 100 itself becomes 0, the same place on a closed curve.
        distance = std::fmod(distance, length);
        if (distance < 0.0f) distance += length;
    } else {
        distance = std::clamp(distance, 0.0f, length);
    }
    SplinePoint point = PointAt(ParamAt(distance));
    point.distance = distance;
    point.percent = length > 0.0f ? static_cast<double>(distance) / length : 0.0;
    return point;
}

SplinePoint SplineCurve::Evaluate(double percent) const {
    percent = m_closed ? percent - std::floor(percent) : std::clamp(percent, 0.0, 1.0);
    SplinePoint point = EvaluateAtDistance(static_cast<float>(percent * Length()));
    // Puts back the percent asked for, since the trip through a float distance rounds it.
    if (!Empty()) point.percent = percent;
    return point;
}

double SplineCurve::Refine(const glm::vec3& point, double param, double lowest, double highest) const {
    // Newton on the squared distance, kept inside the bracket and taken only while it helps.
    Local local = At(param);
    float best = glm::dot(local.position - point, local.position - point);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 offset = local.position - point;
        const double slope = glm::dot(offset, local.velocity);
        // slope and curvature are half the first and second derivatives of the squared distance.
        // Where curvature is not positive, the step could head for a farthest point, so the search
        // stops.
        const double curvature = glm::dot(local.velocity, local.velocity) + glm::dot(offset, local.acceleration);
        if (curvature <= 0.0) break;
        const double next = std::clamp(param - slope / curvature, lowest, highest);
        const Local candidate = At(next);
        const float distance = glm::dot(candidate.position - point, candidate.position - point);
        // A step that brings no gain is dropped, so the result is no farther away than the
        // starting parameter.
        if (distance >= best) break;
        best = distance;
        param = next;
        local = candidate;
    }
    return param;
}

SplinePoint SplineCurve::Nearest(const glm::vec3& point) const {
    if (Empty()) return EvaluateAtDistance(0.0f);
    // The closest chord of the table brackets the answer; Newton then puts it on the curve.
    // Segments are searched nearest bound first, and those whose sphere lies farther than
    // the best chord so far are skipped.
    std::vector<std::pair<float, std::size_t>> order;
    order.reserve(m_bounds.size());
    for (std::size_t s = 0; s < m_bounds.size(); ++s) {
        const float gap = std::max(glm::length(point - m_bounds[s].centre) - m_bounds[s].radius, 0.0f);
        // Squared, as the chord distances below are, so that the two can be compared; a point
        // inside the sphere has gap 0.
        order.emplace_back(gap * gap, s);
    }
    std::sort(order.begin(), order.end());
    std::size_t bestIndex = 0;
    float bestT = 0.0f;
    float bestDistance = INFINITY;
    const auto perSegment = static_cast<std::size_t>(m_samplesPerSegment);
    for (const auto& [bound, s] : order) {
        // The order is by bound, so the segments still to come are at least as far and the search
        // can end here.
        if (bound > bestDistance) break;
        for (std::size_t j = s * perSegment; j < (s + 1) * perSegment; ++j) {
            const glm::vec3 a = m_samples[j].position;
            const glm::vec3 chord = m_samples[j + 1].position - a;
            const float chordLength2 = glm::dot(chord, chord);
            const float t =
                chordLength2 > 0.0f ? std::clamp(glm::dot(point - a, chord) / chordLength2, 0.0f, 1.0f) : 0.0f;
            const glm::vec3 offset = a + chord * t - point;
            const float distance = glm::dot(offset, offset);
            if (distance < bestDistance) {
                bestDistance = distance;
                bestIndex = j;
                bestT = t;
            }
        }
    }
    const double step = 1.0 / m_samplesPerSegment;
    const double top = static_cast<double>(m_segments.size());
    // Index and t together count table steps: step 40 at t = 0.5 with 32 samples starts at 40.5 /
    // 32 = 1.265625, and may move two steps, 0.0625, either way.
    const double start = (static_cast<double>(bestIndex) + bestT) * step;
    const double param = Refine(point, start, std::max(0.0, start - 2.0 * step), std::min(top, start + 2.0 * step));
    SplinePoint nearest = PointAt(param);
    // PointAt fills in position and frame alone, so distance and percent are worked out here from
    // the refined parameter.
    nearest.distance = DistanceAt(param);
    nearest.percent = Length() > 0.0f ? static_cast<double>(nearest.distance) / Length() : 0.0;
    return nearest;
}

}  // namespace Engine
