#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/sdk/AdSettings.h"

namespace Engine {

// Where the outside services are reached: read from the "sdk" object of the settings file and
// overridden by flags; the code carries no endpoint. With nothing set the game runs offline:
// remote configuration answers the defaults, reports go to the analytics file.
struct SdkSettings {
    // A local JSON file of remote-configuration keys.
    std::optional<std::filesystem::path> remoteConfigFile;
    // An HTTP endpoint answering the same JSON object; preferred over the file when both are set.
    std::optional<std::string> remoteConfigUrl;
    // The whole fetch, connecting included, ends by then.
    std::chrono::milliseconds remoteConfigTimeout{3000};
    static constexpr double kMaxRemoteConfigTimeoutSeconds = 300.0;
    // The analytics and attribution reports, as JSON lines, in the data folder.
    std::string analyticsFile = "analytics.jsonl";
    // The ad network: its application key and how the local network behaves.
    AdSettings ads;

    // Reads {"remoteConfigFile", "remoteConfigUrl", "remoteConfigTimeoutSeconds", "analyticsFile", "ads"};
    // absent keys keep the defaults, a relative file path is taken from baseFolder. A wrong type
    // or an unknown key throws std::invalid_argument naming the source and the key.
    // Why the game cannot fetch from url (it speaks http:// and https:// only); empty when it can.
    static std::string UrlProblem(const std::string& url);

    static SdkSettings FromJson(const nlohmann::json& sdk, const std::string& sourceName,
                                const std::filesystem::path& baseFolder);
};

}  // namespace Engine
