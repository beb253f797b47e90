#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle/LifeToken.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineOwner.h"

namespace Engine {

class Time;

enum class WaitKind : std::uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, While };

// One started routine and the wait its innermost nested routine is suspended on.
struct RoutineTask {
    RoutineId id = 0;
    // The owner's life token reads null once the owner is gone; until then ownerRaw is safe to use.
    std::shared_ptr<LifeToken> ownerLife;
    RoutineOwner* ownerRaw = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    std::function<bool()> condition;
    std::uint64_t registeredFrame = 0;
    std::uint64_t registeredPass = 0;
    bool running = false;
    bool stopped = false;
};

// Resumes the routines of a world in the frame loop's two routine passes.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : m_time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // `life` is the owner's life token: the routine is never resumed once the owner has died.
    RoutineId Start(RoutineOwner& owner, std::shared_ptr<LifeToken> life, Routine routine);
    void Stop(RoutineId id);
    void StopAllOwnedBy(RoutineOwner& owner);
    void StopAll();

    // Pass after the per-frame hooks: next-frame, seconds and condition waits.
    void ResumeFrameWaits();
    // Pass after rendering: end-of-frame waits.
    void ResumeEndOfFrameWaits();

    std::size_t LiveCount() const;

    // Called by the waits: records what the running routine now waits for.
    static void Register(WaitKind kind, std::coroutine_handle<> leaf, double seconds,
                         std::function<bool()> condition);

private:
    void Resume(RoutineTask& task);
    void Finish(RoutineTask& task);
    void Compact();

    const Time& m_time;
    std::vector<std::unique_ptr<RoutineTask>> m_tasks;
    // Finished tasks kept for the next starts: routines come and go all the time (a feedback's
    // steps, a delayed call), and each would otherwise cost an allocation.
    std::vector<std::unique_ptr<RoutineTask>> m_spareTasks;
    RoutineId m_nextId = 1;
    std::uint64_t m_pass = 1;
    bool m_needsCompact = false;
};

}  // namespace Engine
