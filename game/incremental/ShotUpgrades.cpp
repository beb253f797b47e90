/*
 * Looks up both upgrade values afresh on each call; either can be empty alone.
 */
#include "game/incremental/ShotUpgrades.h"

#include "game/incremental/IncrementalManager.h"

namespace Tarnel::IncrementalIdle {

ShotUpgrades ShotUpgrades::Current() {
    return {IncrementalManager::CurrentValue("Damage"), IncrementalManager::CurrentValue("FireRate")};
}

}  // namespace Tarnel::IncrementalIdle
