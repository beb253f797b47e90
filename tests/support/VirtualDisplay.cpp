/*
 * Forks a child that becomes Xvfb while the parent blocks on a pipe until the server reports its
 * display number. The number goes into DISPLAY for the whole process, so Shared() has to run
 * before a window is opened. A failed pipe, fork or start leaves its reason in m_problem and no
 * positive pid in m_server.
 */
#include "support/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Present only in builds with the leak checker.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace Testing {

DriverAllocations::DriverAllocations() {
    // A weak symbol that nothing defines has a null address, so without the leak checker the call
    // is skipped.
    if (__lsan_disable) __lsan_disable();
}

DriverAllocations::~DriverAllocations() {
    if (__lsan_enable) __lsan_enable();
}

VirtualDisplay& VirtualDisplay::Shared() {
    static VirtualDisplay display;
    return display;
}

VirtualDisplay::VirtualDisplay() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        m_problem = std::string("cannot make a pipe for Xvfb: ") + std::strerror(errno);
        return;
    }
    m_server = ::fork();
    if (m_server == 0) {
        ::close(pipeFds[0]);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDERR_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        // The pipe has no close-on-exec flag, so this descriptor number stays valid inside Xvfb.
        const std::string fd = std::to_string(pipeFds[1]);
        // Tall enough for a 1080x1920 portrait frame.
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x2048x24", "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (m_server < 0) {
        m_problem = std::string("cannot start Xvfb: ") + std::strerror(errno);
        ::close(pipeFds[0]);
        return;
    }
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    pollfd waitFor{pipeFds[0], POLLIN, 0};
    // The ten seconds apply to each byte, not the whole number. If Xvfb exits early, read returns
    // 0 and ends the loop.
    while (::poll(&waitFor, 1, 10000) > 0) {
        char c = 0;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(pipeFds[0]);
    if (number.empty()) {
        m_problem = "Xvfb did not start (is the xvfb package installed?)";
        ::kill(m_server, SIGTERM);
        ::waitpid(m_server, nullptr, 0);
        // The child is already reaped; this keeps the destructor from signalling a pid that may be
        // reused.
        m_server = -1;
        return;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (m_server <= 0) return;
    ::kill(m_server, SIGTERM);
    ::waitpid(m_server, nullptr, 0);
}

}  // namespace Testing

