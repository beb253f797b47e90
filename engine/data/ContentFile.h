#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

// Reads and parses one content file; throws ContentError (naming the file) when it cannot be
// read or is not JSON.
nlohmann::json ReadContentFile(const std::filesystem::path& path);
// The two halves: the file's text, and that text parsed (path names the file in errors).
std::string ReadContentText(const std::filesystem::path& path);
nlohmann::json ParseContentText(const std::filesystem::path& path, std::string_view text);

}  // namespace Engine
