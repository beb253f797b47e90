/*
 * Reads the "sdk" object into typed settings and rejects what it does not accept. FromJson walks
 * the members that are present and checks each by its key. The first problem throws, so a caller
 * gets complete settings or none. Failures name the source and the path of the setting.
 */
#include "engine/sdk/SdkSettings.h"

#include <stdexcept>

#include "engine/reflect/JsonText.h"

namespace Engine {

namespace {

// Does not return, so the code after a failed check can rely on the value being good.
[[noreturn]] void Fail(const std::string& sourceName, const std::string& key, const std::string& problem) {
    throw std::invalid_argument(sourceName + ": /sdk/" + key + ": " + problem);
}

constexpr std::size_t kShown = 40;

std::string ReadString(const nlohmann::json& value, const std::string& sourceName, const std::string& key) {
    // The type is tested first, because reading another type as a string would throw the JSON
    // library's own exception, without the setting's name.
    if (!value.is_string() || value.get<std::string>().empty())
        Fail(sourceName, key, "expected a non-empty string, got " + JsonText::Preview(value, kShown));
    return value.get<std::string>();
}

}  // namespace

std::string SdkSettings::UrlProblem(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) return {};
    return "expected an http:// or https:// URL, got '" + url + "'";
}

SdkSettings SdkSettings::FromJson(const nlohmann::json& sdk, const std::string& sourceName,
                                  const std::filesystem::path& baseFolder) {
    // Without this check, null or an empty array would have no members to walk and would pass as
    // all defaults.
    if (!sdk.is_object()) throw std::invalid_argument(sourceName + ": /sdk: expected an object, got " + JsonText::Preview(sdk, kShown));
    SdkSettings settings;
    for (const auto& [key, value] : sdk.items()) {
        if (key == "remoteConfigFile") {
            // An absolute path replaces baseFolder.
            settings.remoteConfigFile = baseFolder / ReadString(value, sourceName, key);
        } else if (key == "remoteConfigUrl") {
            settings.remoteConfigUrl = ReadString(value, sourceName, key);
            if (const std::string problem = UrlProblem(*settings.remoteConfigUrl); !problem.empty())
                Fail(sourceName, key, problem);
        } else if (key == "remoteConfigTimeoutSeconds") {
            // Bounded above: the whole fetch waits this long at boot, and a huge value would
            // overflow the milliseconds it becomes.
            if (!value.is_number() || !(value.get<double>() > 0.0) || value.get<double>() > kMaxRemoteConfigTimeoutSeconds)
                Fail(sourceName, key, "expected a positive number of seconds, at most " +
                                          std::to_string(static_cast<int>(kMaxRemoteConfigTimeoutSeconds)) + ", got " +
                                          JsonText::Preview(value, kShown));
            // The cast drops any fraction of a millisecond: 2.5 seconds gives 2500, and 1.2345
            // gives 1234.
            settings.remoteConfigTimeout = std::chrono::milliseconds(static_cast<long long>(value.get<double>() * 1000.0));
        } else if (key == "analyticsFile") {
            // Kept as written and not joined to baseFolder; SdkServices::Configure places it in
            // the data folder.
            settings.analyticsFile = ReadString(value, sourceName, key);
        } else if (key == "ads") {
            settings.ads = AdSettings::FromJson(value, sourceName);
        } else {
            // Refusing unknown keys makes a misspelt setting fail loudly; ignoring it would leave
            // the default in force unnoticed.
            Fail(sourceName, key, "unknown setting (expected remoteConfigFile, remoteConfigUrl, "
                                  "remoteConfigTimeoutSeconds, analyticsFile or ads)");
        }
    }
    return settings;
}

}  // namespace Engine
