#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The app's persistent data folder (the save file, the analytics log). By default
// $XDG_DATA_HOME/<app>, or ~/.local/share/<app> when that is unset; a flag or a setting may
// name another folder. It is created on first use.
class DataFolder {
public:
    static DataFolder& Get();

    void SetAppName(std::string appName);
    // An empty path returns to the default.
    void SetOverride(std::filesystem::path folder);

    // The folder, created if needed. When it cannot be created the error is logged (naming the
    // folder) and the path is still returned, so that the writes that follow fail with the
    // same clear message instead of landing somewhere else.
    const std::filesystem::path& Path();
    std::filesystem::path File(const std::string& name) { return Path() / name; }

    // Where the folder would be without an override, from the environment.
    static std::filesystem::path DefaultFor(const std::string& appName);

private:
    std::string m_appName = "mudrunner";
    std::filesystem::path m_override;
    std::filesystem::path m_path;
    bool m_resolved = false;
};

}  // namespace Engine
