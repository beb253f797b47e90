#pragma once

#include <coroutine>
#include <functional>

#include "engine/routine/Routine.h"

namespace Tarnel::Core::Utilities {

// Waits while the condition holds, testing it at once and then once per frame: a condition that
// is already false costs no frame (the engine's WaitWhile always waits at least one).
// Await a named one (`WaitWhileHolds loading{...}; co_await loading;`): GCC 12 can destroy a
// temporary awaited inside a nested block twice, which breaks a lambda holding a shared pointer.
struct WaitWhileHolds {
    std::function<bool()> condition;

    bool await_ready() const { return !condition(); }
    void await_suspend(std::coroutine_handle<> h) const { Engine::WaitWhile{condition}.await_suspend(h); }
    void await_resume() const noexcept {}
};

}  // namespace Tarnel::Core::Utilities
