/*
 * Works out the app's data folder on demand. The setters only store a name or an override and
 * clear the resolved flag; the next Path call picks the folder, creates it and, on success, keeps
 * the answer.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/Log.h"

namespace Engine {

DataFolder& DataFolder::Get() {
    static DataFolder folder;
    return folder;
}

void DataFolder::SetAppName(std::string appName) {
    m_appName = std::move(appName);
    m_resolved = false;
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    m_override = std::move(folder);
    m_resolved = false;
}

std::filesystem::path DataFolder::DefaultFor(const std::string& appName) {
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the user's password entry serves, and failing that the current
    // folder.
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    const std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / ".local" / "share" / appName;
}

const std::filesystem::path& DataFolder::Path() {
    // Once resolved, neither the environment nor the disk is looked at again until a setter clears
    // the flag, so a later change of HOME has no effect.
    if (m_resolved) return m_path;
    m_path = m_override.empty() ? DefaultFor(m_appName) : m_override;
    std::error_code ec;
    std::filesystem::create_directories(m_path, ec);
    if (ec || !std::filesystem::is_directory(m_path))
        Log::Get().Error("[DataFolder] cannot create the data folder '" + m_path.string() + "': " +
                         (ec ? ec.message() : "a file of that name is in the way"));
    else
        m_resolved = true;  // a failure is retried on the next use
    return m_path;
}

}  // namespace Engine
