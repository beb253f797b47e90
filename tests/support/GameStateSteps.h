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

// Plays the level that waits for the player's act through to the completed screen: the player
// acts, and the level finishes and completes at once. False when a state does not come.
inline bool PlayLevelToCompleted(TestWorld& world) {
    using Tarnel::Managers::GameManager;
    if (!RunUntilGameState(world, GameManager::State::WaitingPlayerAct)) return false;
    GameManager::Instance()->m_IsPlayerAct = true;
    if (!RunUntilGameState(world, GameManager::State::Playing)) return false;
    GameManager::Instance()->FinishLevel();
    world.Frames(2);
    GameManager::Instance()->CompleteLevel();
    return RunUntilGameState(world, GameManager::State::Completed);
}

}  // namespace Testing
