#pragma once

#include <boost/describe.hpp>
#include <initializer_list>
#include <vector>

namespace Engine {

// A key of an animation curve: the value at a time and the slopes leaving it on either side.
struct Keyframe {
    float m_Time = 0.0f;
    float m_Value = 0.0f;
    float m_InTangent = 0.0f;
    float m_OutTangent = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (m_Time, m_Value, m_InTangent, m_OutTangent))

// A designer-drawn value over time: cubic Hermite segments between keys held in time order,
// flat before the first key and after the last. An infinite tangent makes its segment a step
// (the value holds until the next key).
class AnimationCurve {
public:
    std::vector<Keyframe> m_Keys;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : m_Keys(keys) {}

    float Evaluate(float time) const;

    // A straight line through two points, held flat outside them.
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float startTime, float endTime, float value);

    BOOST_DESCRIBE_CLASS(AnimationCurve, (), (m_Keys), (), ())
};

}  // namespace Engine
