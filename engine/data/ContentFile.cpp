/*
 * Turns a content file into JSON in two steps, reading and parsing, and reports a failure of
 * either as ContentError. Both report with an empty pointer, since no place inside the document is
 * known yet.
 */
#include "engine/data/ContentFile.h"

#include "engine/data/ContentError.h"
#include "engine/reflect/JsonText.h"
#include "engine/platform/Files.h"

namespace Engine {

nlohmann::json ReadContentFile(const std::filesystem::path& path) { return ParseContentText(path, ReadContentText(path)); }

std::string ReadContentText(const std::filesystem::path& path) {
    // A folder or a FIFO under a content file's name is refused, not read.
    auto read = Files::ReadAll(path);
    if (read.missing) throw ContentError(path.string(), "", "the file cannot be read (is it there?)");
    if (!read) throw ContentError(path.string(), "", read.error);
    // The text is a member of a local, which a plain return would copy.
    return std::move(read.text);
}

nlohmann::json ParseContentText(const std::filesystem::path& path, std::string_view text) {
    nlohmann::json json;
    std::string error;
    if (!JsonText::Parse(text, json, error)) throw ContentError(path.string(), "", "not JSON: " + error);
    return json;
}

}  // namespace Engine
