#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

// Reads and parses one content file; throws ContentError (naming the file) when it cannot be
// read or is not JSON.
nlohmann::json ReadContentFile(const std::filesystem::path& path);

}  // namespace Engine
