#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// JSON text that comes from outside the program (save files, remote records, settings, content,
// input timelines). The library's parser and printer are fine for trusted data, but a hostile
// file can nest values deeply enough to exhaust the stack of anything that walks them
// recursively, or hold numbers beyond a double's range, which the library reports as a
// different kind of error than a syntax fault. These helpers turn both into ordinary failures.
namespace Engine::JsonText {

// Deeper than any file the game writes or ships (content nests a dozen levels at most).
inline constexpr int kMaxDepth = 128;

// Parses text; false with the reason in error (a syntax fault, a number beyond a double's
// range, or lists and objects nested deeper than kMaxDepth). Never throws.
bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error);

// When the text is exactly {"<key>": [items]} (the form of a scene file) and Parse would read it
// whole without the library's help, the span of text of each item, each a value Parse reads as
// the whole text would have had it; false otherwise, and the caller parses the text whole to
// learn why. Nothing is built: an item's tree need exist only while it is used.
bool SplitList(std::string_view text, std::string_view key, std::vector<std::string_view>& items);

// Frees a tree and leaves null in its place. The library's destructor moves every nested value
// onto a stack of its own first, which copes with any depth but costs a third of the parse;
// this frees leaves first, recursing at most kMaxDepth levels (beyond, the library takes over).
void Release(nlohmann::json& value);

// The value as compact JSON, cut to at most limit characters followed by "..." when longer.
// It stops walking the value once the limit is reached, so it costs little on a huge value.
std::string Preview(const nlohmann::json& value, std::size_t limit);
std::string Preview(const nlohmann::ordered_json& value, std::size_t limit);

}  // namespace Engine::JsonText
