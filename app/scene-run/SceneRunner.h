#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace SceneRun {

struct SceneRunOptions {
    std::filesystem::path content;
    std::string scene;
    int frames = 300;
    float frameTime = 0.02f;
    std::uint64_t seed = 0;
};

// Runs one scene headless, as the game would load it: the game's data assets first, then the
// scene (over the frames its load takes), then the given number of frames at a fixed frame time,
// with the content's settings.json and a fresh data folder removed afterwards (no save is read
// or written but the run's own).
// Prints a one-line summary to `out`; a content error goes to `err` with the file and the JSON
// pointer. Returns the process exit code: 0 when the scene ran, 1 when content stopped it.
class SceneRunner {
public:
    explicit SceneRunner(SceneRunOptions options) : m_options(std::move(options)) {}
    int Run(std::ostream& out, std::ostream& err);

private:
    SceneRunOptions m_options;
};

}  // namespace SceneRun
