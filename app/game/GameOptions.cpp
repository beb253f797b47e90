/*
 * Turns a WIDTHxHEIGHT text into a pixel size, splitting at the first x and holding both halves to
 * one strict rule.
 */
#include "app/game/GameOptions.h"

#include <charconv>

namespace MudRunner {

namespace {

constexpr int kLargestSide = 16384;  // beyond any display and GL's usual texture limit

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so the end test refuses trailing text: "540x960x2"
    // splits into "540" and "960x2", and the second fails.
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kLargestSide)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<glm::ivec2> GameOptions::ParseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

}  // namespace MudRunner
