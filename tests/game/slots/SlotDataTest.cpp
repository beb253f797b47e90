/*
 * Applies slot records to a level's statistics and checks the arithmetic, its limits and the
 * copying of records. The table test picks a record type and the matching field from one Statistic
 * value, writes the starting value, applies the record and reads the same field back. Spread is an
 * integer and takes its own path through the test. The remaining tests cover an unknown operation,
 * the jackpot flag passed to ApplyData, and clones that keep their derived type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../obstacles/LevelFixture.h"
#include "game/slots/SlotData_Damage.h"
#include "game/slots/SlotData_FireRate.h"
#include "game/slots/SlotData_Money.h"
#include "game/slots/SlotData_Range.h"
#include "game/slots/SlotData_Spread.h"
#include "game/slots/SlotData_Weapon.h"

namespace {

using Testing::LevelFixture;
using Operation = BaseSlotData::Operation;

// Selects both the record type and the field it should change, so RecordFor and FieldOf have to
// agree on each value.
enum class Statistic { Damage, FireRate, Range, Spread };

// The numbers are floats for all statistics; for Spread, before and after are cast to integers
// when used.
struct ApplyCase {
    const char* name;
    Statistic statistic;
    Operation operation;
    float value;
    float before;
    float after;
    friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

// Gives a new record owned by the caller. The switch has no default, so a compiler can warn when a
// Statistic is added without a case; such a value would come back as null.
std::unique_ptr<BaseSlotData> RecordFor(Statistic statistic) {
    switch (statistic) {
        case Statistic::Damage: return std::make_unique<SlotData_Damage>();
        case Statistic::FireRate: return std::make_unique<SlotData_FireRate>();
        case Statistic::Range: return std::make_unique<SlotData_Range>();
        case Statistic::Spread: return std::make_unique<SlotData_Spread>();
    }
    return nullptr;
}

// Returns a reference into the level, so the test can write the starting value and later read the
// result through the same function. The reference must not outlive the level.
float& FieldOf(LevelFixture& level, Statistic statistic) {
    switch (statistic) {
        case Statistic::Damage: return level.Stats().m_Damage;
        case Statistic::FireRate: return level.Stats().m_FireRate;
        case Statistic::Range: return level.SingleStats().m_Range;  // range lives on the single controller
        // Spread is not a float and cannot be returned from here. ChangesOneStatistic handles it
        // before calling this function.
        case Statistic::Spread: break;
    }
    // Static, so that the reference stays valid after the return; a local variable would leave it
    // dangling.
    static float unused = 0;
    return unused;
}

class SlotDataApply : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(SlotDataApply, ChangesOneStatistic) {
    const ApplyCase& c = GetParam();
    LevelFixture level;
    auto record = RecordFor(c.statistic);
    record->m_Operation = c.operation;
    record->m_Value = c.value;
    // Set away from neutral on purpose: if it were applied, adding 2 to a damage of 3 would no
    // longer give 5.
    record->m_OffsetMultiplier = 10.0f;  // shown only; never applied
    if (c.statistic == Statistic::Spread) {
        level.Stats().m_Spread = static_cast<std::int32_t>(c.before);
        // Only Equal acts on the spread, dropping the fraction and limiting the result: 2.9 gives
        // 2 and 7.9 gives 3, while Add leaves 1 as it was.
        record->ApplyData(false);
        EXPECT_EQ(level.Stats().m_Spread, static_cast<std::int32_t>(c.after));
        return;
    }
    FieldOf(level, c.statistic) = c.before;
    // The limits depend on the operation. A fire rate of 1 - 0.2 = 0.8 is raised to 1.5 and 1 +
    // 100 is cut to 8, yet Equal with -3 gives 0. Subtracting damage stops at 1, but multiplying 1
    // by 0.5 may go below that and stays 0.5.
    record->ApplyData(false);
    EXPECT_FLOAT_EQ(FieldOf(level, c.statistic), c.after);
}

// The maximum fire rate is the shipped remote value, 8.
INSTANTIATE_TEST_SUITE_P(
    Slots, SlotDataApply,
    ::testing::Values(ApplyCase{"DamageAdd", Statistic::Damage, Operation::Add, 2, 3, 5},
                      ApplyCase{"DamageSubtractStopsAtOne", Statistic::Damage, Operation::Subtract, 10, 4, 1},
                      ApplyCase{"DamageMultiplyBelowOneIsUnbounded", Statistic::Damage, Operation::Multiply, 0.5f, 1, 0.5f},
                      ApplyCase{"DamageDivide", Statistic::Damage, Operation::Divide, 2, 6, 3},
                      ApplyCase{"DamageEqual", Statistic::Damage, Operation::Equal, 7, 3, 7},
                      ApplyCase{"FireRateAddStopsAtTheMaximum", Statistic::FireRate, Operation::Add, 100, 1, 8},
                      ApplyCase{"FireRateSubtractFloorIsOneAndAHalf", Statistic::FireRate, Operation::Subtract, 0.2f, 1, 1.5f},
                      ApplyCase{"FireRateMultiplyIsBounded", Statistic::FireRate, Operation::Multiply, 5, 2, 8},
                      ApplyCase{"FireRateDivide", Statistic::FireRate, Operation::Divide, 2, 3, 1.5f},
                      ApplyCase{"FireRateEqualNegativeGivesZero", Statistic::FireRate, Operation::Equal, -3, 2, 0},
                      ApplyCase{"RangeAdd", Statistic::Range, Operation::Add, 5, 10, 15},
                      ApplyCase{"RangeSubtractStopsAtOne", Statistic::Range, Operation::Subtract, 50, 10, 1},
                      ApplyCase{"RangeMultiply", Statistic::Range, Operation::Multiply, 1.5f, 10, 15},
                      ApplyCase{"SpreadEqualIsClamped", Statistic::Spread, Operation::Equal, 7.9f, 1, 3},
                      ApplyCase{"SpreadEqualTruncates", Statistic::Spread, Operation::Equal, 2.9f, 1, 2},
                      ApplyCase{"SpreadAddDoesNothing", Statistic::Spread, Operation::Add, 2, 1, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Slots, AnOperationOutsideTheEnumerationDoesNothing) {
    LevelFixture level;
    SlotData_Damage record;
    record.m_Operation = static_cast<Operation>(9);
    // With 3 against a damage of 2, adding, subtracting, multiplying, dividing or setting would
    // each change the statistic, so an unchanged 2 means that none of them ran.
    record.m_Value = 3;
    level.Stats().m_Damage = 2;
    record.ApplyData(true);
    EXPECT_FLOAT_EQ(level.Stats().m_Damage, 2);
}

// The bonus records act on a jackpot only.
TEST(Slots, MoneyBonusTakesARandomConnectionOnlyOnAJackpot) {
    LevelFixture level;
    SlotData_Money record;
    auto& follower = *level.Runner().m_SplineController;
    // The plain call comes first, because nothing here sets the behaviour back once the jackpot
    // has changed it.
    record.ApplyData(false);
    EXPECT_EQ(follower.m_ConnectionBehaviour, Engine::SplineFollower::ConnectionBehaviour::Next);
    record.ApplyData(true);
    EXPECT_EQ(follower.m_ConnectionBehaviour, Engine::SplineFollower::ConnectionBehaviour::Random);
}

TEST(Slots, CopiesKeepTheirKindAndTheOriginalStaysUnchanged) {
    SlotData_Weapon record("WeaponBonus");
    // A field of the derived class, so a clone that copied just the base part would lose it.
    record.m_UpperWeaponLevel = 2;
    record.m_Value = 4;
    auto copy = record.Clone();
    // The cast looks at the copy without taking it over; the smart pointer still owns it, and both
    // names refer to one object.
    auto* weaponCopy = dynamic_cast<SlotData_Weapon*>(copy.get());
    ASSERT_NE(weaponCopy, nullptr);
    EXPECT_EQ(weaponCopy->m_UpperWeaponLevel, 2);
    EXPECT_EQ(copy->Name(), "WeaponBonus(Clone)");
    // Changed after cloning, so a value shared between the two would show up in the original,
    // which has to keep its 4.
    copy->m_Value = 9;
    EXPECT_EQ(record.m_Value, 4);
}

}  // namespace
