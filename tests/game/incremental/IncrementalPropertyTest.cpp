/*
 * Checks one upgrade table on its own, without manager, coins or saves. The current index picks
 * the entry in force, the entry after it is the next level, and at the last entry there is no next
 * value and a step is refused with a log line.
 */
#include <gtest/gtest.h>

#include "game/incremental/IncrementalProperty.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::IncrementalIdle::IncrementalProperty;

IncrementalProperty Property(const std::vector<std::pair<std::int64_t, float>>& levels, std::int32_t current = 0) {
    IncrementalProperty property;
    property.m_Id = "Damage";
    property.m_CurrentValueIndex = current;
    for (const auto& [cost, value] : levels) property.m_Values.push_back({cost, value});
    return property;
}

TEST(IncrementalProperty, TheTableGivesEveryLevelsCostAndValue) {
    const auto property = Property({{0, 1.0f}, {50, 1.5f}, {120, 2.25f}}, 1);
    EXPECT_EQ(property.GetCurrentValue().m_Value, 1.5f);
    ASSERT_TRUE(property.GetNextValue());
    EXPECT_EQ(property.GetNextValue()->m_Cost, 120);
    EXPECT_EQ(property.GetValue(0).m_Cost, 0);
}

TEST(IncrementalProperty, StepsUpToTheLastLevelAndNoFurther) {
    struct Case {
        std::size_t levels;
        std::int32_t current;
        bool steps;
    };
    // The last index is levels - 1, so {3, 2} and {1, 0} are the rows that must not step.
    const Case cases[] = {{3, 0, true}, {3, 1, true}, {3, 2, false}, {1, 0, false}};
    for (const auto& c : cases) {
        Testing::TestWorld world;
        auto property = Property(std::vector<std::pair<std::int64_t, float>>(c.levels, {10, 1.0f}), c.current);
        // Asked before the step, which moves the index: from {3, 1} it would find no next value
        // afterwards.
        EXPECT_EQ(property.GetNextValue().has_value(), c.steps) << c.levels << "/" << c.current;
        EXPECT_EQ(property.IncrementValue(), c.steps) << c.levels << "/" << c.current;
        EXPECT_EQ(property.m_CurrentValueIndex, c.current + (c.steps ? 1 : 0));
        EXPECT_EQ(world.Logged("[Damage] Value has reached max value"), !c.steps);
    }
}

}  // namespace
