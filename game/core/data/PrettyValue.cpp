#include "game/core/data/PrettyValue.h"

#include <string>

#include "game/core/utilities/Utilities.h"

namespace Tarnel::Core::Data {

std::string PrettyValue::GetPrettyValue(std::int64_t _number) { return Utilities::GetPrettyValue(_number); }

float PrettyValue::m_Value() const {
    if (m_LongValue < 1000) return static_cast<float>(m_LongValue);
    std::string text = m_PrettyValue();
    text.pop_back();
    return std::stof(text);
}

std::string PrettyValue::m_Prefix() const {
    if (m_LongValue < 1000) return {};
    return m_PrettyValue().substr(m_PrettyValue().size() - 1);
}

}  // namespace Tarnel::Core::Data
