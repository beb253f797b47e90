/*
 * Runs coroutines in step with the frame loop. Start resumes a routine at once, up to its first
 * wait; the wait calls Register, which finds the running task through thread-local pointers and
 * records what it waits for. Two passes then resume the tasks that are due, one for frame waits
 * and one for end-of-frame waits. Finish destroys a routine's frame but leaves its task in the
 * list until Compact runs at the end of a pass, so finishing a task does not shift the others
 * under a loop.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
// The scheduler and task whose routine is executing on this thread, so that a wait (which only
// sees its own coroutine) can tell the scheduler what it waits for.
thread_local RoutineScheduler* t_scheduler = nullptr;
thread_local RoutineTask* t_task = nullptr;
// Frame times are floats; without a tolerance a wait of 0.1 s at 0.02 s frames would slip a frame.
constexpr double kRoutineTimeTolerance = 1e-5;

bool OwnerAlive(const RoutineTask& task) { return task.ownerLife && task.ownerLife->target; }
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// Returns 0 for an empty routine; real ids start at 1. The id may belong to a routine that already
// ran to its end inside this call.
RoutineId RoutineScheduler::Start(RoutineOwner& owner, std::shared_ptr<LifeToken> life, Routine routine) {
    if (!routine.Valid()) return 0;
    std::unique_ptr<RoutineTask> task;
    if (m_spareTasks.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(m_spareTasks.back());
        m_spareTasks.pop_back();
        *task = RoutineTask{};
    }
    task->id = m_nextId++;
    task->ownerLife = std::move(life);
    task->ownerRaw = &owner;
    task->root = routine.Release();
    task->leaf = task->root;
    RoutineTask& ref = *task;
    // Listed and counted before it runs, because the routine may end or be stopped within Resume,
    // and Finish then takes the count back.
    m_tasks.push_back(std::move(task));
    ++owner.m_liveRoutines;
    Resume(ref);
    return ref.id;
}

void RoutineScheduler::Register(WaitKind kind, std::coroutine_handle<> leaf, double seconds,
                                std::function<bool()> condition) {
    RoutineTask* task = t_task;
    if (!task) {
        Log::Get().Error("[Routine] A wait was awaited outside a running routine; it will never resume.");
        return;
    }
    const RoutineScheduler& self = *t_scheduler;
    // The leaf may be a nested routine's coroutine; resuming it directly continues the innermost
    // one.
    task->leaf = leaf;
    task->wait = kind;
    task->condition = std::move(condition);
    task->registeredFrame = self.m_time.FrameCount();
    task->registeredPass = self.m_pass;
    if (kind == WaitKind::GameSeconds) task->resumeAt = self.m_time.GameTime() + seconds;
    if (kind == WaitKind::RealSeconds) task->resumeAt = self.m_time.RealTime() + seconds;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // The previous values are put back afterwards because a running routine can start another,
    // which nests Resume.
    RoutineScheduler* previousScheduler = std::exchange(t_scheduler, this);
    RoutineTask* previousTask = std::exchange(t_task, &task);
    task.wait = WaitKind::None;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    t_task = previousTask;
    t_scheduler = previousScheduler;
    // A frame cannot be destroyed while it executes, so a stop from inside the routine only sets
    // `stopped` and takes effect here.
    if (task.root.done() || task.stopped) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (!task.root) return;
    // Destroying the root frame destroys the nested routines it is awaiting as well.
    task.root.destroy();
    // A null root marks the task as finished: a second Finish does nothing and Compact collects
    // it.
    task.root = {};
    task.condition = nullptr;
    if (OwnerAlive(task)) --task.ownerRaw->m_liveRoutines;
    m_needsCompact = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& task : m_tasks) {
        if (task->id != id || !task->root) continue;
        task->stopped = true;
        if (!task->running) Finish(*task);
        return;
    }
}

void RoutineScheduler::StopAllOwnedBy(RoutineOwner& owner) {
    if (owner.m_liveRoutines == 0) return;
    for (auto& task : m_tasks) {
        if (task->ownerRaw != &owner || !task->root) continue;
        task->stopped = true;
        if (!task->running) Finish(*task);
    }
}

void RoutineScheduler::StopAll() {
    for (auto& task : m_tasks) {
        task->stopped = true;
        if (!task->running) Finish(*task);
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const std::uint64_t frame = m_time.FrameCount();
    const double gameTime = m_time.GameTime();
    const double realTime = m_time.RealTime();
    // Routines started during this pass are appended and wait for a later frame.
    const std::size_t count = m_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up afresh each round, since a routine that starts another can reallocate the
        // list; the task itself stays put behind its unique_ptr.
        RoutineTask& task = *m_tasks[i];
        // A wait registered in frame 7 is first looked at in frame 8.
        if (!task.root || task.registeredFrame >= frame) continue;
        // Checked before the condition is called, as that may use the owner.
        if (!OwnerAlive(task)) {
            Finish(task);
            continue;
        }
        bool due = false;
        switch (task.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::GameSeconds: due = gameTime + kRoutineTimeTolerance >= task.resumeAt; break;
            case WaitKind::RealSeconds: due = realTime + kRoutineTimeTolerance >= task.resumeAt; break;
            case WaitKind::Until: due = task.condition(); break;
            case WaitKind::While: due = !task.condition(); break;
            case WaitKind::EndOfFrame: break;
        }
        if (due) Resume(task);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    // Raised before the loop: a wait registered earlier holds 1 against pass 2 and is resumed,
    // while one registered during this pass holds 2 and is left for the next.
    const std::uint64_t pass = ++m_pass;
    const std::size_t count = m_tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *m_tasks[i];
        if (!task.root || task.wait != WaitKind::EndOfFrame || task.registeredPass >= pass) continue;
        if (!OwnerAlive(task)) {
            Finish(task);
            continue;
        }
        Resume(task);
    }
    Compact();
}

// Keeps the start order: A, finished B, C becomes A, C, and B goes to the spares for Start to
// reuse.
void RoutineScheduler::Compact() {
    if (!m_needsCompact) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_tasks.size(); ++i) {
        if (m_tasks[i]->root) {
            if (kept != i) m_tasks[kept] = std::move(m_tasks[i]);
            ++kept;
            continue;
        }
        m_tasks[i]->ownerLife.reset();  // a finished task holds nothing of its owner
        m_spareTasks.push_back(std::move(m_tasks[i]));
    }
    m_tasks.resize(kept);
    m_needsCompact = false;
}

// Leaves out finished tasks still waiting for Compact.
std::size_t RoutineScheduler::LiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& task) { return task->root; }));
}

}  // namespace Engine
