#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// How far apart two shapes may be found, within float noise, before the answer is left to Bullet:
// shapes that just touch (a box standing on a floor) come out either way from its algorithms,
// depending on how its contact points round.
float CloseCall(const btTransform& poseA, const btTransform& poseB, float sizes) {
    const btVector3 a = poseA.getOrigin().absolute(), b = poseB.getOrigin().absolute();
    return 4e-6f * (1.0f + std::max({a.x(), a.y(), a.z(), b.x(), b.y(), b.z()}) + sizes);
}

// Box against box: the separating axis test of Bullet's box detector, in the first box's frame,
// with its padding of the edge-against-edge axes against parallel edges. One axis with a gap
// wider than the close call parts them; overlapping needs every axis to overlap by more.
std::optional<bool> BoxesOverlap(const btVector3& a, const btTransform& poseA, const btVector3& b,
                                 const btTransform& poseB, float closeCall) {
    const btMatrix3x3& basisA = poseA.getBasis();
    const btVector3 p = basisA.transpose() * (poseB.getOrigin() - poseA.getOrigin());  // in the first box's axes
    const btMatrix3x3 r = basisA.transposeTimes(poseB.getBasis());  // r[i][j]: first's axis i . second's axis j
    btMatrix3x3 q = r.absolute();
    bool close = false;
    const auto apart = [&](float gap, float tolerance, float bulletAllowance) {
        if (gap > std::max(tolerance, bulletAllowance)) return true;
        close = close || gap >= -tolerance;
        return false;
    };
    for (int i = 0; i < 3; ++i)
        if (apart(std::abs(p[i]) - (a[i] + b.dot(q[i])), closeCall, 0.0f)) return false;
    for (int j = 0; j < 3; ++j)
        if (apart(std::abs(r.getColumn(j).dot(p)) - (a.dot(q.getColumn(j)) + b[j]), closeCall, 0.0f)) return false;
    constexpr float kParallelPad = 1e-5f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i][j] += kParallelPad;
    constexpr int kNext[3] = {1, 2, 0}, kAfterNext[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const int i1 = kNext[i], i2 = kAfterNext[i];
        for (int j = 0; j < 3; ++j) {
            const int j1 = kNext[j], j2 = kAfterNext[j];
            // The axis is the cross product of the two edges, as long as they are not parallel;
            // Bullet lets the gap along it reach its epsilon before it separates.
            const float length = std::sqrt(r[i1][j] * r[i1][j] + r[i2][j] * r[i2][j]);
            if (length <= SIMD_EPSILON) continue;
            const float gap = std::abs(p[i2] * r[i1][j] - p[i1] * r[i2][j]) -
                              (a[i1] * q[i2][j] + a[i2] * q[i1][j] + b[j1] * q[i][j2] + b[j2] * q[i][j1]);
            if (apart(gap, closeCall * length, SIMD_EPSILON)) return false;
        }
    }
    if (close) return std::nullopt;
    return true;
}

float PointBoxDistance2(const btVector3& p, const btVector3& half) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float out = std::max(0.0f, std::abs(p[i]) - half[i]);
        sum += out * out;
    }
    return sum;
}

// Squared distance from the segment from..to to a box about the origin, in the box's axes. Along
// the segment it is a convex quadratic in pieces, which end where the segment crosses a face's
// plane; each piece's least value is found exactly and the least of them kept.
float SegmentBoxDistance2(const btVector3& from, const btVector3& to, const btVector3& half) {
    const btVector3 d = to - from;
    std::array<float, 8> cuts{0.0f, 1.0f};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) continue;
        for (const float face : {-half[i], half[i]})
            if (const float t = (face - from[i]) / d[i]; t > 0.0f && t < 1.0f) cuts[count++] = t;
    }
    std::sort(cuts.begin(), cuts.begin() + count);
    float best = std::numeric_limits<float>::infinity();
    for (int k = 0; k + 1 < count; ++k) {
        const float lo = cuts[k], hi = cuts[k + 1];
        const float mid = 0.5f * (lo + hi);
        // Within a piece each axis stays below, inside or above the box: its overshoot is
        // alpha + beta t or nothing.
        float betaSquares = 0.0f, alphaBetas = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float x = from[i] + mid * d[i];
            if (std::abs(x) <= half[i]) continue;
            const float sign = x > 0.0f ? 1.0f : -1.0f;
            const float alpha = sign * from[i] - half[i];
            const float beta = sign * d[i];
            betaSquares += beta * beta;
            alphaBetas += alpha * beta;
        }
        const float t = betaSquares > 0.0f ? std::clamp(-alphaBetas / betaSquares, lo, hi) : mid;
        best = std::min(best, PointBoxDistance2(from + d * t, half));
    }
    return best;
}

// Squared distance between the segments p0..p1 and q0..q1 (either may be a point).
float SegmentSegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    constexpr float kPoint = 1e-12f;
    float s = 0.0f, t = 0.0f;
    if (a <= kPoint && e <= kPoint) return r.length2();
    if (a <= kPoint) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = d1.dot(r);
        if (e <= kPoint) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = d1.dot(d2), denominator = a * e - b * b;
            s = denominator > 0.0f ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

// A convex shape as Bullet's contact algorithms see it: a core (a point, a segment or a box)
// grown by a radius; a box's radius is its margin, kept inside its size.
struct RoundedCore {
    bool box = false;
    btVector3 from, to;  // a point's or a segment's ends in world space
    btVector3 half;      // a box core's half extents
    float radius = 0.0f;
};

std::optional<RoundedCore> CoreOf(const btCollisionShape& shape, const btTransform& pose) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const auto& sphere = static_cast<const btSphereShape&>(shape);
            return RoundedCore{false, pose.getOrigin(), pose.getOrigin(), {}, sphere.getRadius()};
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            return RoundedCore{false, pose.getOrigin() - axis, pose.getOrigin() + axis, {}, capsule.getRadius()};
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            return RoundedCore{true, {}, {}, box.getHalfExtentsWithoutMargin(), box.getMargin()};
        }
        default: return std::nullopt;
    }
}

// The answer for a gap between two shapes (negative while they overlap).
std::optional<bool> ByGap(float gap, float closeCall) {
    if (std::abs(gap) <= closeCall) return std::nullopt;
    return gap < 0.0f;
}

}  // namespace

std::optional<bool> ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                                  const btTransform& poseB) {
    if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 halfA = static_cast<const btBoxShape&>(a).getHalfExtentsWithMargin();
        const btVector3 halfB = static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin();
        return BoxesOverlap(halfA, poseA, halfB, poseB, CloseCall(poseA, poseB, halfA.length() + halfB.length()));
    }
    std::optional<RoundedCore> first = CoreOf(a, poseA), second = CoreOf(b, poseB);
    if (!first || !second) return std::nullopt;
    // Two boxes were handled above: at most one side is a box, and it goes second.
    const btTransform& boxPose = first->box ? poseA : poseB;
    if (first->box) std::swap(first, second);
    const float reach = first->radius + second->radius;
    const float length = (first->to - first->from).length();
    const float closeCall = CloseCall(poseA, poseB, length + reach + second->half.length() + (second->to - second->from).length());
    if (!second->box)
        return ByGap(std::sqrt(SegmentSegmentDistance2(first->from, first->to, second->from, second->to)) - reach, closeCall);
    const btVector3 from = boxPose.invXform(first->from), to = boxPose.invXform(first->to);
    // The segment's middle and ends bound its distance to the box from both sides, which most
    // often settles it without the exact distance.
    const float middle = std::sqrt(PointBoxDistance2((from + to) * 0.5f, second->half));
    if (middle - 0.5f * length - reach > closeCall) return false;
    const float nearestOfThree =
        std::sqrt(std::min({middle * middle, PointBoxDistance2(from, second->half), PointBoxDistance2(to, second->half)}));
    if (nearestOfThree - reach < -closeCall) return true;
    return ByGap(std::sqrt(SegmentBoxDistance2(from, to, second->half)) - reach, closeCall);
}

}  // namespace Engine
