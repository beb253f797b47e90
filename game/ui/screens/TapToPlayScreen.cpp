#include "game/ui/screens/TapToPlayScreen.h"

#include "engine/reflect/Registration.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/levelloop/ActionWaitTapToPlay.h"
#include "game/flow/levelloop/StateLookup.h"
#include "game/flow/levelloop/StateNames.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/screens/LevelNumber.h"
#include "game/ui/screens/UiAnalytics.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::TapToPlayScreen)

namespace Tarnel::UI {

void TapToPlayScreen::OnEnabled() {
    LevelLoopScreen::OnEnabled();
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kSkinIncrease, *this,
                                   &TapToPlayScreen::OnSkinIncrease);
    Core::UI::ListenToClicks(m_subscriptions, m_PlayButton.Get(), [this] { OnClickPlayBtn(); });
}

void TapToPlayScreen::OnShowEvent(const Managers::EventParams*) {
    Show();
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    const bool stageBar = remote && remote->m_Parameters.m_LevelProgressBar;
    if (LevelBar* levelBar = m_LevelBar.Get()) levelBar->GetSceneObject().SetActive(!stageBar);
    if (StageBar* bar = m_StageBar.Get()) {
        bar->GetSceneObject().SetActive(stageBar);
        bar->Setup(LevelNumber::Current());
    }
}

void TapToPlayScreen::OnClickPlayBtn() {
    UiAnalytics::Tapped("btn_taptoplay_tapped");
    Core::LevelLoop::State* state = LevelLoop::FindState(LevelLoop::StateNames::kWaitTapToPlay);
    if (!state) return;
    if (auto* waitForTap = dynamic_cast<LevelLoop::ActionWaitTapToPlay*>(state->m_Action.Get()))
        waitForTap->m_IsTapToPlayPassed = true;
}

void TapToPlayScreen::OnSkinIncrease(const Managers::EventParams*) {
    if (Engine::SceneObject* skinButton = m_SkinButton.Get()) skinButton->SetActive(false);
}

}  // namespace Tarnel::UI
