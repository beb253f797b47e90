/*
 * Builds the run's SdkSettings from one JSON file and then lays the command-line sources over it.
 * ReadGameSettings picks the file, ReadSettingsFile loads it, and ParseGameSettings checks the top
 * level before SdkSettings::FromJson reads the sdk object. The checks here throw
 * std::invalid_argument with the file's name in front.
 */
#include "app/game/GameSettings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonText.h"

namespace MudRunner {

namespace {

Engine::SdkSettings ReadSettingsFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::invalid_argument(path.string() + ": the settings file cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return ParseGameSettings(text.str(), path.string(), path.parent_path());
}

}  // namespace

Engine::SdkSettings ParseGameSettings(std::string_view text, const std::string& name,
                                      const std::filesystem::path& baseFolder) {
    nlohmann::json settings;
    if (std::string error; !Engine::JsonText::Parse(text, settings, error))
        throw std::invalid_argument(name + ": not valid JSON: " + error);
    if (!settings.is_object())
        throw std::invalid_argument(name + ": expected an object, got " + Engine::JsonText::Preview(settings, 40));
    for (const auto& [key, value] : settings.items())
        if (key != "sdk") throw std::invalid_argument(name + ": /" + key + ": unknown setting (expected sdk)");
    // An object without sdk, such as {}, is valid and gives default settings.
    if (!settings.contains("sdk")) return {};
    return Engine::SdkSettings::FromJson(settings.at("sdk"), name, baseFolder);
}

Engine::SdkSettings ReadGameSettings(const GameOptions& options, const std::filesystem::path& shippedFile) {
    Engine::SdkSettings settings;
    // A file named in the options must be readable or the read throws; a shipped file that does
    // not exist is skipped and the defaults stay.
    if (options.settingsFile)
        settings = ReadSettingsFile(*options.settingsFile);
    else if (std::filesystem::exists(shippedFile))
        settings = ReadSettingsFile(shippedFile);

    // A source named on the command line is the one meant for this run, whatever the file says.
    if (options.remoteConfigFile) {
        // Resolved against the working directory, unlike paths inside a settings file, which start
        // from that file's folder.
        settings.remoteConfigFile = std::filesystem::absolute(*options.remoteConfigFile);
        settings.remoteConfigUrl.reset();
    }
    if (options.remoteConfigUrl) {
        settings.remoteConfigUrl = *options.remoteConfigUrl;
        // Each override clears the other source, so the two never stand together after one is
        // given.
        settings.remoteConfigFile.reset();
    }
    return settings;
}

}  // namespace MudRunner
