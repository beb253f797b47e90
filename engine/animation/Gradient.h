#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct GradientColorKey {
    Color m_Color;  // alpha comes from the alpha keys
    float m_Time = 0.0f;
};
BOOST_DESCRIBE_STRUCT(GradientColorKey, (), (m_Color, m_Time))

struct GradientAlphaKey {
    float m_Alpha = 1.0f;
    float m_Time = 0.0f;
};
BOOST_DESCRIBE_STRUCT(GradientAlphaKey, (), (m_Alpha, m_Time))

enum class GradientMode { Blend, Fixed };
BOOST_DESCRIBE_ENUM(GradientMode, Blend, Fixed)

// Colours over 0..1: colour keys and alpha keys, each in time order, evaluated separately.
// Blend interpolates between neighbouring keys; Fixed takes the first key at or after the
// time, so colours change in steps. Times outside 0..1 clamp; a new gradient is plain white.
class Gradient {
public:
    std::vector<GradientColorKey> m_ColorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    std::vector<GradientAlphaKey> m_AlphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode m_Mode = GradientMode::Blend;

    Color Evaluate(float time) const;

    BOOST_DESCRIBE_CLASS(Gradient, (), (m_ColorKeys, m_AlphaKeys, m_Mode), (), ())
};

}  // namespace Engine
