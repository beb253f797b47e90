#pragma once

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Tarnel::RunnerGenerator {

// The money burst that money pick-ups and broken obstacles send from `constraint` to the screen.
// The game screen owns the burst and credits the coins when its particles end; without that
// screen (a level run on its own) the coins are credited to the level's in-game coins at once.
void CreateMoneyIncome(std::int32_t income, Engine::Transform& constraint);

// What every money pick-up does once taken: the money burst, or the coins at once. Pick-ups do
// not look at the game state: money taken outside play still counts.
void PayMoneyPickUp(bool useIncomeMoneyUI, std::int32_t money, Engine::Transform& from);

}  // namespace Tarnel::RunnerGenerator
