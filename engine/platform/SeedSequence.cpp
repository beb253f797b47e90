#include "engine/platform/SeedSequence.h"

namespace Engine {

std::uint64_t SeedSequence::Next() {
    // splitmix64: neighbouring counters give unrelated seeds.
    std::uint64_t z = m_runSeed + ++m_handedOut * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace Engine
