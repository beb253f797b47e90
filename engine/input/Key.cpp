/*
 * Turns a Key into its text and back through one array built from ENGINE_KEYS, so a name's index
 * equals its enumerator's value.
 */
#include "engine/input/Key.h"

#include <array>

namespace Engine {

namespace {
#define ENGINE_KEY_NAME(name) #name,
constexpr std::array kNames{ENGINE_KEYS(ENGINE_KEY_NAME)};
#undef ENGINE_KEY_NAME
}  // namespace

const char* KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // A value outside the list reads as "Unknown", the first name.
    return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace Engine
