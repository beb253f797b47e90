#include "engine/sdk/SdkSettings.h"

#include <stdexcept>

namespace Engine {

namespace {

[[noreturn]] void Fail(const std::string& sourceName, const std::string& key, const std::string& problem) {
    throw std::invalid_argument(sourceName + ": /sdk/" + key + ": " + problem);
}

std::string ReadString(const nlohmann::json& value, const std::string& sourceName, const std::string& key) {
    if (!value.is_string() || value.get<std::string>().empty())
        Fail(sourceName, key, "expected a non-empty string, got " + value.dump());
    return value.get<std::string>();
}

}  // namespace

SdkSettings SdkSettings::FromJson(const nlohmann::json& sdk, const std::string& sourceName,
                                  const std::filesystem::path& baseFolder) {
    if (!sdk.is_object()) throw std::invalid_argument(sourceName + ": /sdk: expected an object, got " + sdk.dump());
    SdkSettings settings;
    for (const auto& [key, value] : sdk.items()) {
        if (key == "remoteConfigFile") {
            settings.remoteConfigFile = baseFolder / ReadString(value, sourceName, key);
        } else if (key == "remoteConfigUrl") {
            settings.remoteConfigUrl = ReadString(value, sourceName, key);
        } else if (key == "remoteConfigTimeoutSeconds") {
            if (!value.is_number() || value.get<double>() <= 0.0)
                Fail(sourceName, key, "expected a positive number of seconds, got " + value.dump());
            settings.remoteConfigTimeout = std::chrono::milliseconds(static_cast<long long>(value.get<double>() * 1000.0));
        } else if (key == "analyticsFile") {
            settings.analyticsFile = ReadString(value, sourceName, key);
        } else {
            Fail(sourceName, key, "unknown setting (expected remoteConfigFile, remoteConfigUrl, "
                                  "remoteConfigTimeoutSeconds or analyticsFile)");
        }
    }
    return settings;
}

}  // namespace Engine
