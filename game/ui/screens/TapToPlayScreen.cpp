/*
 * Runs the screen that waits for the player to start: the play click reports the tap and sets a
 * flag on the wait-for-tap step, which lets the level loop go on. The skin button is offered only
 * while a next skin exists, and leads to a rewarded video whose callback unlocks that skin. Skin
 * events from elsewhere arrive at OnSkinIncrease and hide the offer until the next show event
 * checks again.
 */
#include "game/ui/screens/TapToPlayScreen.h"

#include "engine/handle/Handle.h"
#include "engine/reflect/Registration.h"
#include "game/ads/AdsManager.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/levelloop/ActionWaitTapToPlay.h"
#include "game/flow/levelloop/StateLookup.h"
#include "game/flow/levelloop/StateNames.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/screens/LevelNumber.h"
#include "game/ui/screens/UiAnalytics.h"
#include "game/weapons/skins/SkinUnlock.h"
#include "game/ui/shop/ShopScreen.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::TapToPlayScreen)

namespace Tarnel::UI {

void TapToPlayScreen::OnEnabled() {
    LevelLoopScreen::OnEnabled();
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kSkinIncrease, *this,
                                   &TapToPlayScreen::OnSkinIncrease);
    // A skin unlocked anywhere (the paint finish, the next-skin offer) takes the offer away.
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kSkinBtnIncrease, *this,
                                   &TapToPlayScreen::OnSkinIncrease);
    Core::UI::ListenToClicks(m_subscriptions, m_PlayButton.Get(), [this] { OnClickPlayBtn(); });
    if (Engine::SceneObject* skinButton = m_SkinButton.Get())
        Core::UI::ListenToClicks(m_subscriptions, skinButton->GetComponent<Engine::Button>(),
                                 [this] { IncreaseSkin(); });
    Core::UI::ListenToClicks(m_subscriptions, m_ShopButton.Get(), [] {
        if (auto* shop = ShopScreen::Instance()) shop->Show();
    });
}

void TapToPlayScreen::OnShowEvent(const Managers::EventParams*) {
    Show();
    if (Engine::SceneObject* skinButton = m_SkinButton.Get())
        skinButton->SetActive(Game::Controller::SkinUnlock::HasNextSkin());
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    const bool stageBar = remote && remote->m_Parameters.m_LevelProgressBar;
    // The two bars exclude each other: without remote variables stageBar is false, so the level
    // bar is the one shown.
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
    // The cast gives null when the state runs another kind of action; the tap is then reported but
    // passes nothing.
    if (auto* waitForTap = dynamic_cast<LevelLoop::ActionWaitTapToPlay*>(state->m_Action.Get()))
        waitForTap->m_IsTapToPlayPassed = true;
}

void TapToPlayScreen::IncreaseSkin() {
    auto* ads = Managers::AdsManager::Instance();
    // Without an ads manager no video can be shown, so no skin is unlocked.
    if (!ads) return;
    Engine::ParameterSet parameters;
    parameters.Set("from", "skin_button");
    // The video may end after this screen is gone.
    ads->ShowRewarded("skin_unlocked", parameters, [self = Engine::Handle<TapToPlayScreen>(this)] {
        // The unlock is tried first in this test, so a watched video counts even when the screen
        // is gone; only hiding the button needs self.
        if (!Game::Controller::SkinUnlock::IncreaseSkin() || !self) return;
        if (Engine::SceneObject* skinButton = self->m_SkinButton.Get()) skinButton->SetActive(false);
    });
}

void TapToPlayScreen::OnSkinIncrease(const Managers::EventParams*) {
    if (Engine::SceneObject* skinButton = m_SkinButton.Get()) skinButton->SetActive(false);
}

}  // namespace Tarnel::UI
