#include "game/ui/screens/FailedScreen.h"

#include "engine/reflect/Registration.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/core/ButtonClick.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::FailedScreen)

namespace Tarnel::UI {

void FailedScreen::OnEnabled() {
    LevelLoopScreen::OnEnabled();
    Core::UI::ListenToClicks(m_subscriptions, m_RestartButton.Get(), [this] { OnClickRestartBtn(); });
}

void FailedScreen::OnClickRestartBtn() {
    if (auto* game = Managers::GameManager::Instance()) game->RestartLevel();
}

}  // namespace Tarnel::UI
