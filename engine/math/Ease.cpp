/*
 * Maps linear progress to eased progress with one polynomial per ease. The Out forms apply the In
 * curve to the remaining part r and subtract it from 1.
 */
#include "engine/math/Ease.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr float kBack = 1.70158f;  // the customary overshoot: about 10 % past the end
}

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float r = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - r * r;
        // Both halves meet at 0.5 when t is 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * r * r;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - r * r * r;
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * r * r * r;
        case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
        // At t = 0.5 this gives about 1.088, already past the end.
        case Ease::OutBack: return 1.0f - r * r * ((kBack + 1.0f) * r - kBack);
        case Ease::SmoothStep: return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

}  // namespace Engine
