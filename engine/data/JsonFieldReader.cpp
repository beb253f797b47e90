/*
 * Words a JSON value for error messages, giving its kind and a shortened dump of its content.
 */
#include "engine/data/JsonFieldReader.h"

namespace Engine::JsonRead {

std::string Describe(const nlohmann::json& value) {
    constexpr std::size_t kShown = 40;
    std::string shown = value.dump();
    // The limit counts bytes of the dump: a 50-byte dump becomes 40 bytes plus "...", 43 in all.
    if (shown.size() > kShown) {
        shown.resize(kShown);
        shown += "...";
    }
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean (" + shown + ")";
        case nlohmann::json::value_t::string: return "a string (" + shown + ")";
        // A whole number written as 3.0 is also stored as a float, so it is described this way
        // when an integer was expected.
        case nlohmann::json::value_t::number_float: return "a fractional number (" + shown + ")";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "the integer " + shown;
        case nlohmann::json::value_t::array: return "a list (" + shown + ")";
        case nlohmann::json::value_t::object: return "an object (" + shown + ")";
        default: return shown;
    }
}

}  // namespace Engine::JsonRead
