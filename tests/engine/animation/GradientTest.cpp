/*
 * Checks how a gradient turns a time into a colour, in blend and in fixed mode. Each table row
 * builds the same three-colour gradient, evaluates it at one time and compares all four channels.
 * The colour keys and alpha keys sit at different times, so the rows show that the two tracks are
 * looked up separately.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/animation/Gradient.h"

namespace {

using Engine::Color;
using Engine::Gradient;
using Engine::GradientMode;

// Red at 0, green at 0.5, blue at 1; alpha 0 at 0.25 rising to 1 at 0.75.
Gradient ThreeColors(GradientMode mode) {
    Gradient g;
    g.m_ColorKeys = {{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1.0f}};
    g.m_AlphaKeys = {{0.0f, 0.25f}, {1.0f, 0.75f}};
    g.m_Mode = mode;
    return g;
}

void ExpectColor(const Color& actual, const Color& expected, float time) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "at " << time;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "at " << time;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "at " << time;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "at " << time;
}

struct GradientCase {
    GradientMode mode;
    float time;
    Color expected;
    // GoogleTest finds this through argument-dependent lookup and uses it to name a failing row.
    friend void PrintTo(const GradientCase& c, std::ostream* os) {
        *os << (c.mode == GradientMode::Fixed ? "fixed" : "blend") << " at " << c.time;
    }
};

class GradientEvaluate : public testing::TestWithParam<GradientCase> {};

// In fixed mode at 0.1, colour takes green from its key at 0.5 while alpha takes 0 from its own
// key at 0.25.
TEST_P(GradientEvaluate, ColourAndAlphaFollowTheirKeys) {
    const GradientCase& c = GetParam();
    ExpectColor(ThreeColors(c.mode).Evaluate(c.time), c.expected, c.time);
}

INSTANTIATE_TEST_SUITE_P(
    Blend, GradientEvaluate,
    testing::Values(GradientCase{GradientMode::Blend, 0.0f, {1, 0, 0, 0}},
                    GradientCase{GradientMode::Blend, 0.5f, {0, 1, 0, 0.5f}},
                    GradientCase{GradientMode::Blend, 1.0f, {0, 0, 1, 1}},
                    GradientCase{GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0, 0}},
                    GradientCase{GradientMode::Blend, 0.625f, {0, 0.75f, 0.25f, 0.75f}},
                    GradientCase{GradientMode::Blend, -1.0f, {1, 0, 0, 0}},
                    GradientCase{GradientMode::Blend, 1.7f, {0, 0, 1, 1}}));

// Fixed: the first key at or after the time.
INSTANTIATE_TEST_SUITE_P(
    Fixed, GradientEvaluate,
    testing::Values(GradientCase{GradientMode::Fixed, 0.0f, {1, 0, 0, 0}},
                    GradientCase{GradientMode::Fixed, 0.1f, {0, 1, 0, 0}},
                    GradientCase{GradientMode::Fixed, 0.5f, {0, 1, 0, 1}},
                    GradientCase{GradientMode::Fixed, 0.51f, {0, 0, 1, 1}},
                    GradientCase{GradientMode::Fixed, 0.9f, {0, 0, 1, 1}},
                    GradientCase{GradientMode::Fixed, 1.0f, {0, 0, 1, 1}}));

TEST(Gradient, NewGradientIsOpaqueWhite) {
    ExpectColor(Gradient{}.Evaluate(0.3f), Color::White(), 0.3f);
}

}  // namespace
