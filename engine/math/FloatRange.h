#pragma once

#include <boost/describe.hpp>

namespace Engine {

// A value picked between two bounds (equal bounds: a constant).
struct FloatRange {
    float m_Min = 0.0f;
    float m_Max = 0.0f;

    // t in 0..1 picks from m_Min to m_Max.
    float At(float t) const { return m_Min + (m_Max - m_Min) * t; }
};
BOOST_DESCRIBE_STRUCT(FloatRange, (), (m_Min, m_Max))

}  // namespace Engine
