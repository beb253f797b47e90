#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

// The process's log. Every line goes to the sinks (standard error by default) and to the
// message notification, which the game's on-screen log listens to.
class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogLevel)>;
    using ListenerId = std::size_t;

    static Log& Get();

    void Info(std::string_view message) { Write(LogLevel::Info, message, {}); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message, {}); }
    void Error(std::string_view message) { Write(LogLevel::Error, message, {}); }
    // An exception caught by the engine (in a hook or a routine); the trace says where.
    void Exception(std::string_view message, std::string_view stackTrace) {
        Write(LogLevel::Exception, message, stackTrace);
    }
    void Write(LogLevel level, std::string_view message, std::string_view stackTrace);

    ListenerId Subscribe(Listener listener);
    void Unsubscribe(ListenerId id);

    // Lines below this level are not printed (they still reach the listeners).
    void SetPrintLevel(LogLevel level) { m_printLevel = level; }
    void SetPrinting(bool printing) { m_printing = printing; }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    ListenerId m_nextId = 1;
    LogLevel m_printLevel = LogLevel::Info;
    bool m_printing = true;
};

const char* ToString(LogLevel level);

}  // namespace Engine
