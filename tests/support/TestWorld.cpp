/*
 * Wraps a runtime for tests and records log lines while it lives; the other constructors delegate
 * to the one taking options, so the log is set up in one place.
 */
#include "support/TestWorld.h"

namespace Testing {

TestWorld::TestWorld(float frameTime, std::uint64_t seed)
    : TestWorld(Engine::RuntimeOptions{.fixedFrameTime = frameTime, .seed = seed}) {}

TestWorld::TestWorld(std::filesystem::path contentRoot, float frameTime)
    : TestWorld(Engine::RuntimeOptions{.fixedFrameTime = frameTime, .contentRoot = std::move(contentRoot)}) {}

TestWorld::TestWorld(Engine::RuntimeOptions options) : m_runtime(std::move(options)) {
    Engine::Log::Get().SetPrinting(false);
    // The callback holds this, so the destructor has to unsubscribe it before m_lines goes away.
    m_listener = Engine::Log::Get().Subscribe([this](const std::string& message, const std::string&,
                                                     Engine::LogLevel level) {
        m_lines.push_back(std::string(Engine::ToString(level)) + ": " + message);
    });
}

TestWorld::~TestWorld() {
    Engine::Log::Get().Unsubscribe(m_listener);
    Engine::Log::Get().SetPrinting(true);
}

// Matches any part of a "level: message" line, case-sensitively.
bool TestWorld::Logged(const std::string& fragment) const {
    for (const auto& line : m_lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace Testing
