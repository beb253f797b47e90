/*
 * Holds the loop until m_IsPlayerAct is set, or passes straight through when the step is switched
 * off.
 */
#include "game/flow/levelloop/ActionWaitPlayerAct.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionWaitPlayerAct)

namespace Tarnel::LevelLoop {

Engine::Routine ActionWaitPlayerAct::Action() {
    // Leaves before touching the game state, so an inactive step never shows as WaitingPlayerAct.
    if (!m_IsActive) co_return;
    Managers::GameManager& game = *Managers::GameManager::Instance();
    game.m_State = Managers::GameManager::State::WaitingPlayerAct;
    Core::Utilities::WaitWhileHolds waiting{[&game] { return !game.m_IsPlayerAct; }};
    co_await waiting;
    // Uses up the press; left set, it would let the next level's wait pass at once.
    game.m_IsPlayerAct = false;
}

}  // namespace Tarnel::LevelLoop
