#pragma once

#include <cstddef>

#include "engine/platform/Log.h"

namespace SceneRun {

// Counts the warnings and errors the process logs while it exists (exceptions count as errors).
class LogTally {
public:
    LogTally();
    ~LogTally();
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;

    std::size_t Warnings() const { return m_warnings; }
    std::size_t Errors() const { return m_errors; }

private:
    Engine::Log::ListenerId m_listener;
    std::size_t m_warnings = 0;
    std::size_t m_errors = 0;
};

}  // namespace SceneRun
