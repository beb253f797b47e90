#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

// A seedable random number source (PCG32): the same seed gives the same numbers on every
// machine and build, which is what makes headless runs repeatable. The runtime holds the one
// the game draws from; anything needing its own stream makes another.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t SeedValue() const { return m_seed; }

    // An integer in [min, max): max is excluded. Returns min when max <= min.
    int Range(int min, int max);
    // A float in [min, max]: both ends included.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float Value();
    // A point inside the circle of radius 1 around the origin, evenly spread.
    glm::vec2 InsideUnitCircle();

    std::uint32_t NextUInt();

private:
    std::uint64_t m_seed = 0;
    std::uint64_t m_state = 0;
};

}  // namespace Engine
