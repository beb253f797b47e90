#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/RemoteConfigDocument.h"

namespace Engine {

// Remote configuration fetched with one HTTP GET of a JSON object of keys (see
// RemoteConfigDocument). The fetch happens at the first question and is bounded by the timeout
// for connecting and for each read: a service that is down or never answers costs at most that
// long once, and every key then answers its default.
class HttpRemoteConfig final : public RemoteConfig {
public:
    // url: "http://host:port/path" (https too).
    HttpRemoteConfig(std::string url, std::chrono::milliseconds timeout);

    std::string GetString(const std::string& key, const std::string& defaultValue) override;

private:
    RemoteConfigDocument Fetch() const;

    std::string m_url;
    std::chrono::milliseconds m_timeout;
    std::optional<RemoteConfigDocument> m_document;
};

}  // namespace Engine
