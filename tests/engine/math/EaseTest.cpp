/*
 * Checks each listed ease at its two ends, at three points between them and beyond its range,
 * against a table of expected values.
 */
#include <gtest/gtest.h>

#include "engine/math/Ease.h"

namespace {

using namespace Engine;

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndShapesTheMiddle) {
    struct Case {
        Ease ease;
        float quarter, half, threeQuarters;
    };
    // Each Out row mirrors its In row, as 1 minus the value at the opposite point: OutQuad at a
    // quarter is 1 - 0.5625 = 0.4375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
        {Ease::InBack, -0.0641365f, -0.0876975f, 0.1825903f},
        {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641365f},  // overshoots, then settles
        {Ease::SmoothStep, 0.15625f, 0.5f, 0.84375f},
    };
    for (const Case& c : cases) {
        // Adds the ease's number to a failure, since all rows share the same checks.
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(ApplyEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.75f), c.threeQuarters, 1e-5f);
        EXPECT_NEAR(ApplyEase(c.ease, 1.0f), 1.0f, 1e-6f);
        // A progress that overshoots its range (a late frame, a rounding) holds at the end.
        EXPECT_NEAR(ApplyEase(c.ease, -0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(c.ease, 1.5f), 1.0f, 1e-6f);
    }
}

}  // namespace
