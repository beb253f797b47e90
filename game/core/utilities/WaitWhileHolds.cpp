/*
 * Tests the condition once and enters the engine's wait only if it holds.
 */
#include "game/core/utilities/WaitWhileHolds.h"

namespace Tarnel::Core::Utilities {

Engine::Routine WaitWhileHolds(std::function<bool()> condition) {
    if (condition()) co_await Engine::WaitWhile{std::move(condition)};
}

}  // namespace Tarnel::Core::Utilities
