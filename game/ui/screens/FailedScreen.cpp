/*
 * Sets the reason for a failed level and hands the restart click to the game manager. The start
 * event reaches OnShowEvent through the base class; it writes the text first and then lets the
 * base show the screen.
 */
#include "game/ui/screens/FailedScreen.h"

#include "engine/reflect/Registration.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/core/ButtonClick.h"
#include "game/flow/level/LevelManager.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::FailedScreen)

namespace Tarnel::UI {

void FailedScreen::OnEnabled() {
    LevelLoopScreen::OnEnabled();
    Core::UI::ListenToClicks(m_subscriptions, m_RestartButton.Get(), [this] { OnClickRestartBtn(); });
}

void FailedScreen::OnShowEvent(const Managers::EventParams* params) {
    // A runner carrying no weapon can only have failed at the mud's exit.
    const RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
    const bool unarmed = runner && runner->m_WeaponController2 && runner->m_WeaponController2->m_Weapons.empty();
    // Written on every show, and emptied when the runner is armed or not found, so an earlier
    // failure's reason does not stay up.
    if (Engine::TextLabel* reason = m_ReasonText.Get()) reason->SetText(unarmed ? m_NoWeaponReason : std::string());
    LevelLoopScreen::OnShowEvent(params);
}

void FailedScreen::OnClickRestartBtn() {
    if (auto* game = Managers::GameManager::Instance()) game->RestartLevel();
}

}  // namespace Tarnel::UI
