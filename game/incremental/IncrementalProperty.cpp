/*
 * Steps a property through its level table, with the last entry as the ceiling.
 */
#include "game/incremental/IncrementalProperty.h"

#include "game/core/logger/Logger.h"

namespace Tarnel::IncrementalIdle {

const IncrementalValue& IncrementalProperty::GetValue(std::int32_t _index) const {
    // An index outside the table, including a negative one that the cast turns huge, makes at()
    // throw.
    return m_Values.at(static_cast<std::size_t>(_index));
}

std::optional<IncrementalValue> IncrementalProperty::GetNextValue() const {
    // The signed size keeps an empty table out: 1 < 0 is false.
    if (m_CurrentValueIndex + 1 < std::ssize(m_Values)) return GetValue(m_CurrentValueIndex + 1);
    return std::nullopt;
}

bool IncrementalProperty::IncrementValue() {
    if (m_CurrentValueIndex + 1 < std::ssize(m_Values)) {
        ++m_CurrentValueIndex;
        return true;
    }
    Core::Logger::Log(m_Id, "Value has reached max value");
    return false;
}

}  // namespace Tarnel::IncrementalIdle
