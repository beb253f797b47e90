#pragma once

#include <atomic>

#include "engine/notify/Notification.h"

namespace Engine {

// The low-memory notification. The app raises it (a debug key, or the signal it installs);
// listeners drop caches they can rebuild. Listeners are told on the main thread only: a
// signal handler calls Request, and the frame loop delivers the notice at its next frame start.
class LowMemory {
public:
    static LowMemory& Get();

    Notification<>& Notice() { return m_notice; }

    // Tells the listeners now (main thread).
    void Raise() { m_notice.Raise(); }
    // Async-signal-safe: only sets a flag.
    void Request() { m_requested.store(true, std::memory_order_relaxed); }
    // Tells the listeners if a request is pending.
    void DeliverRequested() {
        if (m_requested.exchange(false, std::memory_order_relaxed)) Raise();
    }
    // Installs a handler for `signalNumber` (e.g. SIGUSR1) that requests the notice.
    static bool InstallSignal(int signalNumber);

private:
    Notification<> m_notice;
    std::atomic<bool> m_requested{false};
};

}  // namespace Engine
