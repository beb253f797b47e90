#include "engine/routine/Routine.h"

#include <cstdint>

#include "engine/platform/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {

namespace {

// Freed frames by size, in steps of 64 bytes, each list threaded through the frames themselves.
// Plain data, so that it outlives every routine however late one is destroyed at exit; a thread
// keeps its own. The sanitizer builds go straight to the heap, where a frame used after its end
// is caught.
struct FreeFrame {
    FreeFrame* next;
};
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kFrameClasses = 16;      // frames up to 960 bytes are kept
constexpr std::uint32_t kFramesKeptAClass = 64;
struct FramePool {
    FreeFrame* first[kFrameClasses];
    std::uint32_t count[kFrameClasses];
};
thread_local FramePool t_framePool{};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif

std::size_t FrameClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t sizeClass = FrameClass(size);
    if (!kPoolFrames || sizeClass >= kFrameClasses) return ::operator new(size);
    FreeFrame*& first = t_framePool.first[sizeClass];
    if (!first) return ::operator new(sizeClass * kFrameStep);
    FreeFrame* frame = first;
    first = frame->next;
    --t_framePool.count[sizeClass];
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = FrameClass(size);
    if (!kPoolFrames || sizeClass >= kFrameClasses || t_framePool.count[sizeClass] >= kFramesKeptAClass) {
        ::operator delete(frame);
        return;
    }
    auto* freed = static_cast<FreeFrame*>(frame);
    freed->next = t_framePool.first[sizeClass];
    t_framePool.first[sizeClass] = freed;
    ++t_framePool.count[sizeClass];
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
    // A nested routine hands control back to its caller; a root routine stops here and the
    // scheduler frees it.
    if (auto parent = self.promise().parent) return parent;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Get().Exception(e.what(), "in a frame routine");
    } catch (...) {
        Log::Get().Exception("unknown exception", "in a frame routine");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
    m_handle.promise().parent = parent;
    return m_handle;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Register(WaitKind::NextFrame, h, 0.0, {});
}
void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Register(WaitKind::GameSeconds, h, seconds, {});
}
void WaitRealSeconds::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Register(WaitKind::RealSeconds, h, seconds, {});
}
void EndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Register(WaitKind::EndOfFrame, h, 0.0, {});
}
void WaitUntil::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::Register(WaitKind::Until, h, 0.0, std::move(condition));
}
void WaitWhile::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::Register(WaitKind::While, h, 0.0, std::move(condition));
}

}  // namespace Engine
