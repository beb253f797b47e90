#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

using RoutineId = std::uint64_t;
struct RoutineTask;

// A frame routine: a coroutine that waits on the frame loop. Write one as a function returning
// Routine that uses co_await on the waits below or on another Routine (which runs nested and
// resumes the caller when it ends). A routine does nothing until started by a component, or
// awaited by a routine that is running.
//
// GCC 12 destroys a temporary twice when it is awaited inside an if, for or while block and has
// a destructor that does something (a lambda capturing a shared_ptr or a string, say). Inside
// such blocks, name the wait first:  WaitUntil ready{[op] { return op->IsDone(); }}; co_await ready;
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // Routines start and end all the time (a feedback's steps, a delayed call): their frames
        // are kept for the next routines of about their size instead of going back to the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        std::coroutine_handle<> parent;  // the routine awaiting this one, if nested
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine runs it nested.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// Waits. Each resumes the routine in a later pass of the frame loop, never in the pass that
// registered it.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which game time has advanced by `seconds` (0 or less: next frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// As WaitSeconds, in real time: the time scale does not stretch it.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Tests the condition once a frame, from the next frame on, and resumes when it holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);  // hands the condition to the scheduler
    void await_resume() const noexcept {}
};

// Resumes once the condition no longer holds (tested from the next frame on).
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);  // hands the condition to the scheduler
    void await_resume() const noexcept {}
};

}  // namespace Engine
