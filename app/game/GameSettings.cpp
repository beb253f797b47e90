#include "app/game/GameSettings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace MudRunner {

namespace {

Engine::SdkSettings ReadSettingsFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::invalid_argument(name + ": the settings file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();

    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw std::invalid_argument(name + ": not valid JSON: " + e.what());
    }
    if (!settings.is_object()) throw std::invalid_argument(name + ": expected an object, got " + settings.dump());
    for (const auto& [key, value] : settings.items())
        if (key != "sdk") throw std::invalid_argument(name + ": /" + key + ": unknown setting (expected sdk)");
    if (!settings.contains("sdk")) return {};
    return Engine::SdkSettings::FromJson(settings.at("sdk"), name, path.parent_path());
}

}  // namespace

Engine::SdkSettings ReadGameSettings(const GameOptions& options, const std::filesystem::path& shippedFile) {
    Engine::SdkSettings settings;
    if (options.settingsFile)
        settings = ReadSettingsFile(*options.settingsFile);
    else if (std::filesystem::exists(shippedFile))
        settings = ReadSettingsFile(shippedFile);

    // A source named on the command line is the one meant for this run, whatever the file says.
    if (options.remoteConfigFile) {
        settings.remoteConfigFile = std::filesystem::absolute(*options.remoteConfigFile);
        settings.remoteConfigUrl.reset();
    }
    if (options.remoteConfigUrl) {
        settings.remoteConfigUrl = *options.remoteConfigUrl;
        settings.remoteConfigFile.reset();
    }
    return settings;
}

}  // namespace MudRunner
