#pragma once

#include "game/flow/game/GameManager.h"
#include "support/TestWorld.h"

namespace Testing {

// Runs frames until the game manager exists and is in that state; false after `limit` frames.
inline bool RunUntilGameState(TestWorld& world, Tarnel::Managers::GameManager::State state, int limit = 600) {
    using Tarnel::Managers::GameManager;
    for (int i = 0; i < limit; ++i) {
        if (GameManager::Instance() && GameManager::Instance()->m_State == state) return true;
        world.Frames(1);
    }
    return false;
}

}  // namespace Testing
