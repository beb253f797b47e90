#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tarnel::Core::Utilities {

// Runs _action once, `delay` seconds of game time from now and at the earliest in the next
// frame, on an object of its own in the active scene ("Delayed Call_routine"): the call does not
// depend on the caller staying alive, and is dropped when that scene is unloaded.
void DelayedCall(float delay, std::function<void()> _action);

// Short number form: 1500 gives "1.5K", 1234567 "1.2M", 999 "999"; negatives are not shortened.
std::string GetPrettyValue(std::int64_t _number);
// As above for a float; without a suffix there are no decimals and 0 prints as "".
std::string GetPrettyValue(float _number);

inline float GetPercent(float _count, float _totalCount) { return _count * 100.0f / _totalCount; }

}  // namespace Tarnel::Core::Utilities
