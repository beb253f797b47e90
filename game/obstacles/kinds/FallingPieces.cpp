/*
 * Settles when a piece falls and how it is pushed.
 */
#include "game/obstacles/kinds/FallingPieces.h"

#include "engine/loop/Runtime.h"

namespace Tarnel::RunnerGenerator::FallingPieces {

float Side() { return Engine::Runtime::Get().GetRandom().Range(-0.3f, 0.3f); }

bool ShouldFall(std::int32_t health, std::int32_t maxHealth, std::int32_t piecePercent) {
    if (maxHealth <= 0) return true;  // nothing left to hold it
    // Strictly below: at 50 of 100 a piece marked 50 holds, at 49 it falls.
    return static_cast<float>(health) * 100.0f / static_cast<float>(maxHealth) < static_cast<float>(piecePercent);
}

// Sideways at most 6, against 20 upwards.
glm::vec3 Impulse(float side) { return {side * 20.0f, 20.0f, 0.0f}; }

}  // namespace Tarnel::RunnerGenerator::FallingPieces
