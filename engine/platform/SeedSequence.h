#pragma once

#include <cstdint>

namespace Engine {

// Hands out seeds for separate random streams (a particle emitter's, a spline follower's): each
// derived from the run's seed and how many were handed out before, so streams differ from one
// another but repeat run to run.
class SeedSequence {
public:
    explicit SeedSequence(std::uint64_t runSeed = 0) : m_runSeed(runSeed) {}

    std::uint64_t Next();

private:
    std::uint64_t m_runSeed;
    std::uint64_t m_handedOut = 0;
};

}  // namespace Engine
