/*
 * Marks the level as completed, reports it and then holds the loop until other code changes the
 * game state.
 */
#include "game/flow/levelloop/ActionLevelComplete.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/levelloop/LevelAnalytics.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionLevelComplete)

namespace Tarnel::LevelLoop {

Engine::Routine ActionLevelComplete::Action() {
    using Managers::GameManager;
    GameManager& game = *GameManager::Instance();
    // The wait below lasts only while this value stands, so it must be set first.
    game.m_State = GameManager::State::Completed;
    // This action does not advance the index, so the report names the level just played.
    LevelAnalytics::Report(LevelAnalytics::Progress::Completed, GameManager::CurrentLevelIndex());
    Core::Utilities::WaitWhileHolds waiting{[&game] { return game.m_State == GameManager::State::Completed; }};
    co_await waiting;
}

}  // namespace Tarnel::LevelLoop
