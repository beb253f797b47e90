/*
 * Keeps the latest stop signal in one atomic that the handler writes and the queries read.
 */
#include "engine/platform/StopRequest.h"

#include <atomic>
#include <csignal>

namespace Engine {

namespace {

// Zero means no request, since no signal has that number; nothing here sets it back.
std::atomic<int> g_signal{0};

extern "C" void RecordStop(int signal) { g_signal.store(signal); }

}  // namespace

void StopRequest::Install() {
    struct sigaction action {};
    action.sa_handler = RecordStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopRequest::Requested() { return g_signal.load() != 0; }

int StopRequest::Signal() { return g_signal.load(); }

}  // namespace Engine
