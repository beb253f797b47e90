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

void WaitPlayerActScreen::OnClickPlayBtn() {
    if (auto* game = Managers::GameManager::Instance()) game->m_IsPlayerAct = true;
}

}  // namespace Tarnel::UI
