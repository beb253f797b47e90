/*
 * Prints each message to standard error when its level passes the filter, then hands it to the
 * subscribers in the order they joined, whatever the level.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

Log& Log::Get() {
    static Log log;
    return log;
}

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message, std::string_view stackTrace) {
    if (m_printing && level >= m_printLevel) {
        // The precision bounds the print because a string_view need not end in a zero byte;
        // padding to nine fits "exception".
        std::fprintf(stderr, "%-9s %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
        if (!stackTrace.empty())
            std::fprintf(stderr, "          %.*s\n", static_cast<int>(stackTrace.size()), stackTrace.data());
    }
    if (m_listeners.empty()) return;
    const std::string text(message);
    const std::string trace(stackTrace);
    // A listener may unsubscribe itself while being told.
    const auto listeners = m_listeners;
    // Looping over the copy also means an entry removed midway is still told of this message.
    for (const auto& entry : listeners) entry.listener(text, trace, level);
}

Log::ListenerId Log::Subscribe(Listener listener) {
    const ListenerId id = m_nextId++;
    m_listeners.push_back({id, std::move(listener)});
    return id;
}

void Log::Unsubscribe(ListenerId id) {
    std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
}

}  // namespace Engine
