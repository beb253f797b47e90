#pragma once

#include <string>

namespace Engine {

// The progress of a scene load or unload, for whoever waits on it: from 0 to 1, then done.
// A failed operation is done at once with its error (also in the log).
class SceneOperation {
public:
    explicit SceneOperation(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return m_sceneName; }
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    friend class SceneManager;
    std::string m_sceneName;
    float m_progress = 0.0f;
    bool m_done = false;
    std::string m_error;
};

}  // namespace Engine
