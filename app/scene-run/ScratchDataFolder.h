#pragma once

#include <filesystem>
#include <string>

namespace SceneRun {

// A fresh, empty data folder for one run, made the game's data folder and removed with everything
// in it when the run ends: a scene run starts from no save and never reads or writes the
// player's own, so it repeats wherever it is run.
class ScratchDataFolder {
public:
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    // Empty when the folder could not be made; Problem() then says why.
    const std::filesystem::path& Path() const { return m_path; }
    const std::string& Problem() const { return m_problem; }

private:
    std::filesystem::path m_path;
    std::string m_problem;
};

}  // namespace SceneRun
