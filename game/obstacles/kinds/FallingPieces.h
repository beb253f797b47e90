#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace Tarnel::RunnerGenerator::FallingPieces {

// The rules pieces of ice blocks and chained boxes fall by: after a hit, every piece not yet
// fallen whose threshold is above the health percentage falls, all of them to the same side
// (Side() is drawn once per hit).
float Side();
bool ShouldFall(std::int32_t health, std::int32_t maxHealth, std::int32_t piecePercent);
glm::vec3 Impulse(float side);

}  // namespace Tarnel::RunnerGenerator::FallingPieces
