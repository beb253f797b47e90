#pragma once

#include <string>
#include <sys/types.h>

namespace Testing {

// A private X display for tests that open windows: an Xvfb server started on first use and
// stopped when the test program ends, with Mesa's software renderer, so that the pictures
// are the same on every machine. Available() is false (and Problem() says why) where no
// Xvfb can run; such tests skip.
class VirtualDisplay {
public:
    static VirtualDisplay& Shared();

    bool Available() const { return m_problem.empty(); }
    const std::string& Problem() const { return m_problem; }

    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    VirtualDisplay();

    pid_t m_server = -1;
    std::string m_problem;
};

// While one lives, what is allocated is not reported as a leak. Tests that open windows hold
// one around the window's life: the GL driver keeps allocations until it is unloaded at exit,
// after which the leak checker cannot even name the library they came from.
class DriverAllocations {
public:
    DriverAllocations();
    ~DriverAllocations();
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace Testing
