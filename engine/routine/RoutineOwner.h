#pragma once

namespace Engine {

// What routines belong to (a component). The scheduler counts each owner's live routines, so
// that stopping an owner's routines costs nothing when it has none.
class RoutineOwner {
public:
    int LiveRoutines() const { return m_liveRoutines; }

protected:
    RoutineOwner() = default;
    ~RoutineOwner() = default;

private:
    friend class RoutineScheduler;
    int m_liveRoutines = 0;
};

}  // namespace Engine
