/*
 * Delays the screen's appearance until the camera is in place and passes the play click on to the
 * game manager. The show event only starts a routine; m_pendingShow holds its id so that a second
 * show or a hide can cancel it.
 */
#include "game/ui/screens/WaitPlayerActScreen.h"

#include "engine/reflect/Registration.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/core/ButtonClick.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::WaitPlayerActScreen)

namespace Tarnel::UI {

void WaitPlayerActScreen::OnEnabled() {
    LevelLoopScreen::OnEnabled();
    Core::UI::ListenToClicks(m_subscriptions, m_PlayButton.Get(), [this] { OnClickPlayBtn(); });
}

void WaitPlayerActScreen::OnShowEvent(const Managers::EventParams*) {
    StopRoutine(m_pendingShow);
    m_pendingShow = StartRoutine(ShowAfterTheCamera());
}

void WaitPlayerActScreen::OnHideEvent(const Managers::EventParams* params) {
    // A hide that comes while the camera is still flying must cancel the wait, or the routine
    // would show the screen afterwards.
    StopRoutine(m_pendingShow);
    m_pendingShow = 0;
    LevelLoopScreen::OnHideEvent(params);
}

Engine::Routine WaitPlayerActScreen::ShowAfterTheCamera() {
    // The brain takes up a new level's camera at the end of a frame: give it that frame first.
    co_await Engine::NextFrame{};
    co_await Engine::WaitUntil{&Managers::GameManager::IsCameraSettled};
    // Cleared before Show, so no later StopRoutine is given the id of this finished wait.
    m_pendingShow = 0;
    Show();
}

void WaitPlayerActScreen::OnClickPlayBtn() {
    if (auto* game = Managers::GameManager::Instance()) game->m_IsPlayerAct = true;
}

}  // namespace Tarnel::UI
