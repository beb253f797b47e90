#include "engine/data/ContentFile.h"

#include <fstream>

#include "engine/data/ContentError.h"

namespace Engine {

nlohmann::json ReadContentFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw ContentError(path.string(), "", "the file cannot be read (is it there?)");
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(path.string(), "", std::string("not JSON: ") + e.what());
    }
}

}  // namespace Engine
