#include "game/ui/screens/WaitPlayerActScreen.h"

#include "engine/reflect/Registration.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::WaitPlayerActScreen)

namespace Tarnel::UI {

void WaitPlayerActScreen::OnEnabled() {
    LevelLoopScreen::OnEnabled();
    m_playClick.Subscribe(m_PlayButton.Get(), [this] { OnClickPlayBtn(); });
}

void WaitPlayerActScreen::OnDisabled() {
    LevelLoopScreen::OnDisabled();
    m_playClick.Unsubscribe();
}

void WaitPlayerActScreen::OnClickPlayBtn() {
    if (auto* game = Managers::GameManager::Instance()) game->m_IsPlayerAct = true;
}

}  // namespace Tarnel::UI
