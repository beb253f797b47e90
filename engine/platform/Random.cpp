/*
 * Draws everything from NextUInt, which advances a 64-bit state and scrambles the old one into 32
 * bits, so the number and order of calls decide every later result.
 */
#include "engine/platform/Random.h"

namespace Engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void Random::Seed(std::uint64_t seed) {
    m_seed = seed;
    m_state = 0;
    NextUInt();
    m_state += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    // The top five bits give a rotation of 0 to 31; the mask below turns a left shift by 32,
    // undefined for rotation 0, into 0.
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift with rejection of the few values that would favour low results.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so products whose low half is 0 to 3 are
        // redrawn.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float Random::Value() {
    constexpr float kLargest = 16777215.0f;  // 2^24 - 1: every step is exact in a float
    return static_cast<float>(NextUInt() >> 8) / kLargest;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        // Points in the square outside the circle are redrawn, so the number of draws varies.
        const glm::vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace Engine
