#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
class Scene;
class SceneObject;
}  // namespace Engine

namespace SceneRun {

// Checks every content file the way the game reads it, without waking anything: the game's data
// assets, then each template and each scene built on its own (dormant, then removed). Every
// problem is logged with its file and JSON pointer; a file stops at its first problem, the check
// goes on with the next file. A level scene (one with a level manager) is also checked for its
// boss finish: the template it names exists and has a boss for every finish type the remote boss
// entries name. Every spline's connections must lead to a spline, between 0 and 1. Prints a summary to `out` and returns the exit code: 1 when any file has an error.
class ContentValidator {
public:
    explicit ContentValidator(std::filesystem::path content) : m_content(std::move(content)) {}
    int Run(std::ostream& out);

private:
    // Names of the JSON files under folder, relative to it and without ".json", in path order.
    std::vector<std::string> NamesUnder(const std::filesystem::path& folder) const;
    void CheckTemplate(Engine::Runtime& runtime, const std::string& name);
    void CheckScene(Engine::Runtime& runtime, const std::string& name);
    // Logs the problems of the splines in and under `root`, naming `file`.
    static void CheckSplines(const std::string& file, Engine::SceneObject& root);
    void CheckLevelFinish(Engine::Runtime& runtime, const std::string& name, const Engine::Scene& scene);

    std::filesystem::path m_content;
};

}  // namespace SceneRun
