/*
 * Evaluates small hand-made curves at one time per table row and compares the result with a value
 * worked out by hand. A key is written as time, value, incoming tangent, outgoing tangent. The
 * rows hold their curves by value.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "engine/animation/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
    // GoogleTest finds this friend by argument-dependent lookup and names a failing case with it,
    // where it would otherwise dump the struct's bytes.
    friend void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.what; }
};

class AnimationCurveEvaluate : public testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveEvaluate, GivesTheHermiteValue) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

const AnimationCurve kFlatEnds{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};  // smoothstep
// Its second segment runs from 0.3 to 1.0, so 0.65 is half way and gives half of 1.5.
const AnimationCurve kThreeKeys{{0.0f, 0.0f, 0.0f, 0.0f}, {0.3f, 1.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
const AnimationCurve kSteep{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, -2.0f, 0.0f}};
// Multiplied by the 2 s span, these tangents make a straight line. The quarter point is the row
// that proves it: unscaled tangents would give 0.40625 there, while the middle gives 1 either way.
const AnimationCurve kWideSpan{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 0.0f}};  // tangents per second
constexpr float kInf = std::numeric_limits<float>::infinity();
// An infinite outgoing tangent holds the value 1 until the next key; fed into the Hermite sum it
// would give no finite number.
const AnimationCurve kStep{{0.0f, 1.0f, 0.0f, kInf}, {1.0f, 3.0f, 0.0f, 0.0f}};

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationCurveEvaluate,
    testing::Values(CurveCase{"first key", kFlatEnds, 0.0f, 0.0f}, CurveCase{"last key", kFlatEnds, 1.0f, 1.0f},
                    CurveCase{"flat tangents, middle", kFlatEnds, 0.5f, 0.5f},
                    CurveCase{"flat tangents, quarter", kFlatEnds, 0.25f, 0.15625f},
                    CurveCase{"before the first key holds it", kFlatEnds, -3.0f, 0.0f},
                    CurveCase{"after the last key holds it", kFlatEnds, 1.2f, 1.0f},
                    CurveCase{"inner key", kThreeKeys, 0.3f, 1.5f},
                    CurveCase{"second segment", kThreeKeys, 0.65f, 0.75f},
                    CurveCase{"tangents lift the middle", kSteep, 0.5f, 0.5f},
                    CurveCase{"tangents scale with the span", kWideSpan, 1.0f, 1.0f},
                    CurveCase{"tangents scale with the span, quarter", kWideSpan, 0.5f, 0.5f},
                    CurveCase{"linear helper between", AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f), 2.5f, 17.5f},
                    CurveCase{"linear helper outside", AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f), 4.0f, 20.0f},
                    CurveCase{"constant helper", AnimationCurve::Constant(0.0f, 1.0f, 7.0f), 0.4f, 7.0f},
                    CurveCase{"infinite tangent steps", kStep, 0.99f, 1.0f},
                    CurveCase{"single key everywhere", AnimationCurve{{0.5f, 4.0f, 1.0f, 1.0f}}, 9.0f, 4.0f},
                    CurveCase{"no keys", AnimationCurve{}, 0.5f, 0.0f}));

}  // namespace
