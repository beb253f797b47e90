#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/RemoteConfigDocument.h"

namespace Engine {

// Remote configuration fetched with one HTTP GET of a JSON object of keys (see
// RemoteConfigDocument). The fetch happens at the first question; the timeout bounds the whole
// of it (connecting, the headers and the body), kMaxBodyBytes its size, and a stop request
// (SIGINT, SIGTERM) ends it at once. A service that is down, slow, endless or never answers
// costs at most the timeout once, and every key then answers its default.
class HttpRemoteConfig final : public RemoteConfig {
public:
    // url: "http://host:port/path" (https too).
    HttpRemoteConfig(std::string url, std::chrono::milliseconds timeout);

    // Far above any configuration the game ships (a few kilobytes).
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

    std::string GetString(const std::string& key, const std::string& defaultValue) override;

private:
    RemoteConfigDocument Fetch() const;

    std::string m_url;
    std::chrono::milliseconds m_timeout;
    std::optional<RemoteConfigDocument> m_document;
};

}  // namespace Engine
