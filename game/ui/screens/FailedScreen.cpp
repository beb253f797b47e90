#include "game/ui/screens/FailedScreen.h"

#include "engine/reflect/Registration.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::FailedScreen)

namespace Tarnel::UI {

void FailedScreen::OnEnabled() {
    LevelLoopScreen::OnEnabled();
    m_restartClick.Subscribe(m_RestartButton.Get(), [this] { OnClickRestartBtn(); });
}

void FailedScreen::OnDisabled() {
    LevelLoopScreen::OnDisabled();
    m_restartClick.Unsubscribe();
}

void FailedScreen::OnClickRestartBtn() {
    if (auto* game = Managers::GameManager::Instance()) game->RestartLevel();
}

}  // namespace Tarnel::UI
