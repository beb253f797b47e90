#pragma once

#include <cstdint>

namespace Tarnel::UI {

// The level number every interface text and report uses: the saved level index + 1 (1 before
// the player data is loaded).
class LevelNumber {
public:
    static std::int32_t Current();
};

}  // namespace Tarnel::UI
