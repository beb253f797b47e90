#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

// Shapes of progress for timed motion: camera blends, feedback moves and scales.
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut };
BOOST_DESCRIBE_ENUM(Ease, Linear, EaseIn, EaseOut, EaseInOut)

// Maps progress t (clamped to 0..1) through the ease; 0 and 1 map to themselves exactly.
inline float Evaluate(Ease ease, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (ease) {
        case Ease::EaseIn: return t * t;
        case Ease::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::EaseInOut: return t * t * (3.0f - 2.0f * t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace Engine
