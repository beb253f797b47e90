/*
 * Marks the level as failed, reports it and then holds the loop until other code changes the game
 * state.
 */
#include "game/flow/levelloop/ActionLevelFail.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/levelloop/LevelAnalytics.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionLevelFail)

namespace Tarnel::LevelLoop {

Engine::Routine ActionLevelFail::Action() {
    using Managers::GameManager;
    GameManager& game = *GameManager::Instance();
    // Must precede the wait, which would otherwise end at once.
    game.m_State = GameManager::State::Failed;
    // The index is left alone here, so a restart plays the same level again.
    LevelAnalytics::Report(LevelAnalytics::Progress::Failed, GameManager::CurrentLevelIndex());
    Core::Utilities::WaitWhileHolds waiting{[&game] { return game.m_State == GameManager::State::Failed; }};
    co_await waiting;
}

}  // namespace Tarnel::LevelLoop
