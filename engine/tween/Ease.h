#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

// How a tween's progress is shaped between its start (0) and its end (1). The Back eases
// overshoot: OutBack passes the end value a little and settles back onto it.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack };
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack)

// The eased progress for a linear progress t in 0..1; 0 maps to 0 and 1 to 1 for every ease.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
