#pragma once

#include <filesystem>
#include <optional>

#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/RemoteConfigDocument.h"

namespace Engine {

// Remote configuration served from a local JSON file of keys (see RemoteConfigDocument).
// Without a file every key answers its default: the game then runs on its shipped data.
class FileRemoteConfig final : public RemoteConfig {
public:
    explicit FileRemoteConfig(std::optional<std::filesystem::path> file = std::nullopt);

    std::string GetString(const std::string& key, const std::string& defaultValue) override;

private:
    RemoteConfigDocument m_document;
};

}  // namespace Engine
