/*
 * Evaluates a gradient by searching the colour keys and the alpha keys separately for the
 * neighbours of a time, then blending the pair or taking the later one.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// The keys around `time` and how far between them it lies (0 at `before`, 1 at `after`).
template <class Key>
struct Span {
    const Key* before;
    const Key* after;
    float blend;
};

// Needs at least one key, in time order because the search is binary; the result points into the
// caller's vector.
template <class Key>
Span<Key> Around(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().m_Time) return {&keys.front(), &keys.front(), 0.0f};
    if (time >= keys.back().m_Time) return {&keys.back(), &keys.back(), 0.0f};
    const auto next =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.m_Time < t; });
    const Key& after = *next;
    // An exact hit returns that key alone, so of several keys at one time between the ends the
    // first wins.
    if (next == keys.begin() || after.m_Time == time) return {&after, &after, 0.0f};
    const Key& before = *(next - 1);
    // Keys at 0.2 and 0.6 give 0.25 for time 0.3.
    return {&before, &after, (time - before.m_Time) / (after.m_Time - before.m_Time)};
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    Color color = Color::White();
    if (!m_ColorKeys.empty()) {
        const auto span = Around(m_ColorKeys, time);
        color = m_Mode == GradientMode::Fixed ? span.after->m_Color
                                              : Lerp(span.before->m_Color, span.after->m_Color, span.blend);
    }
    // Without alpha keys the result is opaque, whatever alpha the colour keys held.
    color.a = 1.0f;
    if (!m_AlphaKeys.empty()) {
        const auto span = Around(m_AlphaKeys, time);
        color.a = m_Mode == GradientMode::Fixed
                      ? span.after->m_Alpha
                      : span.before->m_Alpha + (span.after->m_Alpha - span.before->m_Alpha) * span.blend;
    }
    return color;
}

}  // namespace Engine
