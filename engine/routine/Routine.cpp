#include "engine/routine/Routine.h"

#include "engine/platform/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {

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
