#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace Tarnel::Core::Data {

// A whole number with its short display form (1500 shown as "1.5K").
class PrettyValue {
public:
    std::int64_t m_LongValue = 0;

    PrettyValue() = default;
    explicit PrettyValue(std::int64_t _value) : m_LongValue(_value) {}

    std::string Text() const { return GetPrettyValue(m_LongValue); }
    // The number part of the short form ("1.5" of "1.5K"); the value itself below 1000.
    float Number() const;
    // The suffix letter of the short form; empty below 1000.
    std::string Prefix() const;

    static std::string GetPrettyValue(std::int64_t _number);

    BOOST_DESCRIBE_CLASS(PrettyValue, (), (m_LongValue), (), ())
};

}  // namespace Tarnel::Core::Data
