#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/platform/Log.h"

namespace Testing {

// A headless engine with a fixed frame time of 0.02 s (one physics step a frame).
class TestWorld {
public:
    explicit TestWorld(float frameTime = 0.02f, std::uint64_t seed = 0);
    // Reads content (scenes, templates, data assets) from contentRoot.
    explicit TestWorld(std::filesystem::path contentRoot, float frameTime = 0.02f);
    explicit TestWorld(Engine::RuntimeOptions options);
    ~TestWorld();

    Engine::Runtime& Runtime() { return m_runtime; }
    Engine::World& World() { return m_runtime.GetWorld(); }
    Engine::SceneObject& Create(const std::string& name, Engine::Transform* parent = nullptr) {
        return World().CreateObject(name, parent);
    }
    void Frames(int count) { m_runtime.RunFrames(count); }

    // Every line logged since the world was made, as "level: message".
    const std::vector<std::string>& LogLines() const { return m_lines; }
    bool Logged(const std::string& fragment) const;

private:
    Engine::Runtime m_runtime;
    std::vector<std::string> m_lines;
    Engine::Log::ListenerId m_listener;
};

}  // namespace Testing
