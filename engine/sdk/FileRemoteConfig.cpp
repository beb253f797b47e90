/*
 * Reads the whole file once at construction and answers each lookup from the parsed document, so
 * later changes to the file go unseen.
 */
#include "engine/sdk/FileRemoteConfig.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace Engine {

FileRemoteConfig::FileRemoteConfig(std::optional<std::filesystem::path> file) {
    if (!file) return;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) {
        Log::Get().Error("Remote configuration file " + file->string() +
                         " cannot be read; every key answers its default");
        // Leaves m_document as default-constructed, just as when no file is given.
        return;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    m_document = RemoteConfigDocument::Parse(text.str(), file->string());
}

std::string FileRemoteConfig::GetString(const std::string& key, const std::string& defaultValue) {
    return m_document.Find(key).value_or(defaultValue);
}

}  // namespace Engine
