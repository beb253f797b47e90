#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "game/incremental/IncrementalValue.h"

namespace Tarnel::IncrementalIdle {

// One upgradeable property and its level table. The table is authoritative: level i costs
// m_Values[i].m_Cost and gives m_Values[i].m_Value; level 0 is the start and is never charged.
class IncrementalProperty {
public:
    std::string m_Id;
    std::int32_t m_MaxCost = 0;   // carried in the record; nothing reads it
    float m_MaxValue = 0.0f;      // carried in the record; nothing reads it
    Engine::AnimationCurve m_CostCurve;   // carried in the record; the table is what counts
    Engine::AnimationCurve m_ValueCurve;  // carried in the record; the table is what counts
    std::int32_t m_CurrentValueIndex = 0;
    std::vector<IncrementalValue> m_Values;

    // Whether the table has any level: an empty one (a broken remote record) has no value to read.
    bool HasLevels() const { return !m_Values.empty(); }
    const IncrementalValue& GetValue(std::int32_t _index) const;
    const IncrementalValue& GetCurrentValue() const { return GetValue(m_CurrentValueIndex); }
    // The next level, or nothing at the maximum.
    std::optional<IncrementalValue> GetNextValue() const;
    // One level up; at the maximum logs "Value has reached max value" and returns false.
    bool IncrementValue();

    BOOST_DESCRIBE_CLASS(IncrementalProperty, (),
                         (m_Id, m_MaxCost, m_MaxValue, m_CostCurve, m_ValueCurve, m_CurrentValueIndex, m_Values), (), ())
};

}  // namespace Tarnel::IncrementalIdle
