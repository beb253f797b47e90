/*
 * Turns floats into text through stack buffers, in a shortest or a fixed-decimals form.
 */
#include "game/obstacles/NumberText.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace Tarnel::RunnerGenerator {

std::string DefaultNumber(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // to_chars writes no terminating zero, so the length has to come from the end pointer it
    // returns.
    return std::string(buffer.data(), result.ptr);
}

std::string FixedNumber(float value, int decimals) {
    std::array<char, 64> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, static_cast<double>(value));
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

}  // namespace Tarnel::RunnerGenerator
