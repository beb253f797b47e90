/*
 * Holds the loop until the tap flag is set, then relinks the level set-up state so that later
 * levels either come back here or go straight to the wait-for-player state.
 */
#include "game/flow/levelloop/ActionWaitTapToPlay.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/levelloop/StateLookup.h"
#include "game/flow/levelloop/StateNames.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionWaitTapToPlay)

namespace Tarnel::LevelLoop {

namespace {
// Points the level set-up state at the named state.
void LinkSetupTo(const char* next) {
    // If either state is not found, the existing link stays as it is.
    Core::LevelLoop::State* setup = FindState(StateNames::kLevelSetup);
    Core::LevelLoop::State* target = FindState(next);
    if (setup && target) setup->m_NextState = target;
}
}  // namespace

// Restores both halves of the starting condition: the flag makes Action wait, and the link makes
// the loop reach it.
void ActionWaitTapToPlay::Reset() {
    m_IsTapToPlayPassed = false;
    LinkSetupTo(StateNames::kWaitTapToPlay);
}

Engine::Routine ActionWaitTapToPlay::Action() {
    Managers::GameManager::Instance()->m_State = Managers::GameManager::State::WaitingTapToPlay;
    Core::Utilities::WaitWhileHolds waiting{[this] { return !m_IsTapToPlayPassed; }};
    co_await waiting;
    // Asking every time needs the flag cleared again, or the next wait would end at once.
    // Otherwise the flag stays set and set-up bypasses this state until a Reset.
    if (m_IsActiveEveryLoop)
        Reset();
    else
        LinkSetupTo(StateNames::kWaitPlayerAct);
}

}  // namespace Tarnel::LevelLoop
