/*
 * Splits the short display form into number and suffix by cutting off its last character, which
 * works only from 1000 up.
 */
#include "game/core/data/PrettyValue.h"

#include <string>

#include "game/core/utilities/Utilities.h"

namespace Tarnel::Core::Data {

std::string PrettyValue::GetPrettyValue(std::int64_t _number) { return Utilities::GetPrettyValue(_number); }

float PrettyValue::Number() const {
    // Negative values leave here too, so -1500 stays -1500.
    if (m_LongValue < 1000) return static_cast<float>(m_LongValue);
    std::string text = Text();
    text.pop_back();
    return std::stof(text);
}

std::string PrettyValue::Prefix() const {
    if (m_LongValue < 1000) return {};
    const std::string text = Text();
    return text.substr(text.size() - 1);
}

}  // namespace Tarnel::Core::Data
