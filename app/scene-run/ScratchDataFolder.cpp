/*
 * Makes a uniquely named temporary folder and points the engine's data folder at it; failures are
 * kept as text instead of thrown.
 */
#include "app/scene-run/ScratchDataFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/platform/DataFolder.h"

namespace SceneRun {

ScratchDataFolder::ScratchDataFolder() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        m_problem = "no folder for temporary files: " + error.message();
        return;
    }
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // path.
    std::string name = (base / "mudrunner-scene-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
        m_problem = "cannot make a data folder under " + base.string() + ": " + std::strerror(errno);
        return;
    }
    m_path = name;
    Engine::DataFolder::Get().SetOverride(m_path);
}

ScratchDataFolder::~ScratchDataFolder() {
    if (m_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace SceneRun
