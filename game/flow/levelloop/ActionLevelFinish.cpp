/*
 * Turns the outcome that gameplay writes into the game state into the successor of the running
 * loop state.
 */
#include "game/flow/levelloop/ActionLevelFinish.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/levelloop/StateLookup.h"
#include "game/flow/levelloop/StateNames.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionLevelFinish)

namespace Tarnel::LevelLoop {

// Drops the route chosen by an earlier level. The state is found by name here, while Action writes
// to the running state, so this action has to belong to the finish state.
void ActionLevelFinish::Reset() {
    if (Core::LevelLoop::State* finish = FindState(StateNames::kFinish)) finish->m_NextState = nullptr;
}

Engine::Routine ActionLevelFinish::Action() {
    using Managers::GameManager;
    GameManager& game = *GameManager::Instance();
    Core::Utilities::WaitWhileHolds waiting{[&game] { return game.m_State == GameManager::State::Finishing; }};
    co_await waiting;
    Core::LevelLoop::State* current = game.m_CurrentLevelState.Get();
    // A FailLevel call during the finish, for example, ends the wait with Failed and makes
    // m_FailState the successor. Other values leave the successor as it was.
    switch (game.m_State) {
        case GameManager::State::Completed: current->m_NextState = m_CompleteState; break;
        case GameManager::State::Failed: current->m_NextState = m_FailState; break;
        case GameManager::State::RestartLevel: current->m_NextState = FindState(StateNames::kLevelClear); break;
        default: break;
    }
    co_await Engine::NextFrame{};
    game.m_LastLevelIndex = GameManager::CurrentLevelIndex();
}

}  // namespace Tarnel::LevelLoop
