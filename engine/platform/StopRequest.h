#pragma once

namespace Engine {

// SIGINT and SIGTERM ask the program to stop. The handler only records the request; the frame
// loop ends at its next check, and work that blocks (a network fetch) polls Requested() so that
// it gives up early instead of making the signal wait.
class StopRequest {
public:
    // Installs the handler for both signals.
    static void Install();
    static bool Requested();
    // The signal that asked, or 0.
    static int Signal();
};

}  // namespace Engine
