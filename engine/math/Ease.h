#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

// Shapes of progress for timed motion: tweens, camera blends, feedback moves and scales. The Back
// eases overshoot: OutBack passes the end value a little and settles back onto it. SmoothStep
// starts and stops gently with no overshoot (3t^2 - 2t^3), the usual camera blend.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, SmoothStep };
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack,
                    SmoothStep)

// The eased progress for a linear progress t, clamped to 0..1; 0 maps to 0 and 1 to 1 exactly
// for every ease.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
