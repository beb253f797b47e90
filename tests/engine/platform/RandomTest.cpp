/*
 * Checks that random numbers are repeatable from a seed and stay within their ranges. Sequences
 * are compared by collecting a mixed batch of draws from a generator, either a free-standing one
 * or the one a runtime owns. The range tests use fixed seeds, so their outcome is the same on each
 * run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/platform/Random.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// Mixes integer, float and unit draws, so two generators compare equal only if the three kinds
// agree in order. Integers below 1000 convert to float exactly.
std::vector<float> Draws(Random& random) {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(random.Range(0, 1000)));
        out.push_back(random.Range(-5.0f, 5.0f));
        out.push_back(random.Value());
    }
    return out;
}

TEST(Random, SameSeedSameNumbersOtherSeedOthers) {
    Random a(42), b(42), c(43);
    const auto first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));
    // Seeding again restarts the sequence, although 60 numbers were already drawn.
    a.Seed(42);
    EXPECT_EQ(Draws(a), first);
}

TEST(Random, TheRuntimeDrawsFromItsSeed) {
    const auto drawsOfRun = [](std::uint64_t seed) {
        Engine::Runtime runtime(RuntimeOptions{0.02f, seed});
        return Draws(runtime.GetRandom());
    };
    EXPECT_EQ(drawsOfRun(7), drawsOfRun(7));
    EXPECT_NE(drawsOfRun(7), drawsOfRun(8));
}

TEST(Random, IntegerRangeExcludesTheMaximumAndReachesEveryOtherValue) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // From -3 up to but not including 4 there are 4 - (-3) = 7 values.
    EXPECT_EQ(seen.size(), 7u);
    struct Case {
        int min, max, expected;
    };
    // An empty range (5 to 5) and a reversed one (9 to 2) both give the minimum; 5 to 6 leaves
    // just 5.
    for (const Case& c : {Case{5, 5, 5}, Case{5, 6, 5}, Case{9, 2, 9}}) EXPECT_EQ(random.Range(c.min, c.max), c.expected);
    // The widest range does not overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random random(3);
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float r = random.Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
    }
    // With 5000 even draws, missing the lowest or highest hundredth is all but impossible (0.99 to
    // the power 5000).
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
    for (int i = 0; i < 1000; ++i) ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
}

}  // namespace
