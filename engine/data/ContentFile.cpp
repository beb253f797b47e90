#include "engine/data/ContentFile.h"

#include <fstream>
#include <sstream>

#include "engine/data/ContentError.h"

namespace Engine {

nlohmann::json ReadContentFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), "", "the file cannot be read (is it there?)");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(path.string(), "", std::string("not JSON: ") + e.what());
    }
}

}  // namespace Engine
