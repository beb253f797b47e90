/*
 * Finds the two keys around a time and blends them with the cubic Hermite basis; Linear and
 * Constant build two-key curves for the same evaluation.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (time <= m_Keys.front().m_Time) return m_Keys.front().m_Value;
    if (time >= m_Keys.back().m_Time) return m_Keys.back().m_Value;

    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.m_Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    if (!std::isfinite(a.m_OutTangent) || !std::isfinite(b.m_InTangent)) return a.m_Value;

    // The search gives a.m_Time <= time < b.m_Time, so the span is above zero even where keys
    // share a time.
    const float span = b.m_Time - a.m_Time;
    const float s = (time - a.m_Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor span.
    return h00 * a.m_Value + h10 * span * a.m_OutTangent + h01 * b.m_Value + h11 * span * b.m_InTangent;
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two points at one time get slope 0 instead of a division by zero.
    const float slope = endTime == startTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return {{startTime, value, 0.0f, 0.0f}, {endTime, value, 0.0f, 0.0f}};
}

}  // namespace Engine
