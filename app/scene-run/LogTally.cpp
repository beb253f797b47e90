/*
 * Subscribes to the process log for exactly the object's lifetime, since the callback writes to
 * the counters through `this`.
 */
#include "app/scene-run/LogTally.h"

namespace SceneRun {

LogTally::LogTally()
    : m_listener(Engine::Log::Get().Subscribe([this](const std::string&, const std::string&, Engine::LogLevel level) {
          if (level == Engine::LogLevel::Warning) ++m_warnings;
          if (level == Engine::LogLevel::Error || level == Engine::LogLevel::Exception) ++m_errors;
      })) {}

LogTally::~LogTally() { Engine::Log::Get().Unsubscribe(m_listener); }

}  // namespace SceneRun
