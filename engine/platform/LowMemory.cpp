/*
 * Turns a signal into a flag that the frame loop later delivers, through one process-wide object.
 */
#include "engine/platform/LowMemory.h"

#include <csignal>

namespace Engine {

LowMemory& LowMemory::Get() {
    static LowMemory lowMemory;
    return lowMemory;
}

namespace {
void OnLowMemorySignal(int) { LowMemory::Get().Request(); }
}  // namespace

bool LowMemory::InstallSignal(int signalNumber) {
    Get();  // constructed here, never first inside the handler
    struct sigaction action {};
    action.sa_handler = OnLowMemorySignal;
    sigemptyset(&action.sa_mask);
    // Restarts interrupted system calls that allow it, instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(signalNumber, &action, nullptr) == 0;
}

}  // namespace Engine
