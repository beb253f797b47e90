#include "engine/data/ContentFile.h"

#include "engine/data/ContentError.h"
#include "engine/reflect/JsonText.h"
#include "engine/platform/Files.h"

namespace Engine {

nlohmann::json ReadContentFile(const std::filesystem::path& path) {
    // A folder or a FIFO under a content file's name is refused, not read.
    const auto read = Files::ReadAll(path);
    if (read.missing) throw ContentError(path.string(), "", "the file cannot be read (is it there?)");
    if (!read) throw ContentError(path.string(), "", read.error);
    nlohmann::json json;
    std::string error;
    if (!JsonText::Parse(read.text, json, error)) throw ContentError(path.string(), "", "not JSON: " + error);
    return json;
}

}  // namespace Engine
