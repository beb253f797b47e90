/*
 * Walks the level loop without a player by giving the game manager, each frame, the input its
 * current state waits for. Waiting states get their flag set, the play state is timed and then
 * finished, and the result states are left through the next or restart call. Nothing happens while
 * the component is inactive or no game manager exists.
 */
#include "game/debug/AutoCompleteLevels.h"

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/levelloop/ActionLevelComplete.h"
#include "game/flow/levelloop/ActionLevelFail.h"
#include "game/flow/levelloop/ActionWaitTapToPlay.h"
#include "game/flow/levelloop/StateLookup.h"
#include "game/flow/levelloop/StateNames.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Debug::AutoCompleteLevels)

namespace Tarnel::Debug {

namespace {
template <class Action>
bool InStateOf(const Managers::GameManager& game) {
    const auto* state = game.m_CurrentLevelState.Get();
    // A dynamic_cast of null gives null, so a state without an action simply does not match.
    return state && dynamic_cast<const Action*>(state->m_Action.Get());
}
}  // namespace

void AutoCompleteLevels::OnFrame() {
    using Managers::GameManager;
    GameManager* game = GameManager::Instance();
    if (!m_IsActive || !game) return;
    switch (game->m_State) {
        case GameManager::State::WaitingTapToPlay:
            // What the tap-to-play screen's play button does.
            if (auto* state = LevelLoop::FindState(LevelLoop::StateNames::kWaitTapToPlay))
                if (auto* action = dynamic_cast<LevelLoop::ActionWaitTapToPlay*>(state->m_Action.Get()))
                    action->m_IsTapToPlayPassed = true;
            break;
        case GameManager::State::WaitingPlayerAct: game->m_IsPlayerAct = true; break;
        case GameManager::State::Playing:
            m_playedSeconds += Engine::Runtime::Get().GetTime().Delta();
            if (m_playedSeconds >= m_PlaySeconds) {
                // Cleared first, so the next level is timed from zero. With 3 seconds to play and
                // frames of 0.5, the sixth frame in play gets here.
                m_playedSeconds = 0.0f;
                game->FinishLevel();
                game->CompleteLevel();
            }
            break;
        // The result screens' buttons, once the loop is in the state that shows them.
        case GameManager::State::Completed:
            // While the loop's current state holds another action the check fails, and it is tried
            // again next frame.
            if (InStateOf<LevelLoop::ActionLevelComplete>(*game)) game->NextLevel();
            break;
        case GameManager::State::Failed:
            if (InStateOf<LevelLoop::ActionLevelFail>(*game)) game->RestartLevel();
            break;
        default: break;
    }
}

}  // namespace Tarnel::Debug
