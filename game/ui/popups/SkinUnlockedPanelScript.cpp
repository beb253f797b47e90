/*
 * Drives the panel that offers the next skin when a level ends. Enabling wires the buttons and,
 * unless the last skin is reached, fills in two skins with their damage and starts the delay that
 * reveals the next button. Keeping locks both buttons while the ad is pending and advances the
 * skin only in the reward callback. A granted reward and the next button both end in Close, which
 * completes the level and then switches the panel off.
 */
#include "game/ui/popups/SkinUnlockedPanelScript.h"

#include <string>

#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/core/RewardedAd.h"
#include "game/ui/screens/TapToPlayScreen.h"
#include "game/weapons/skins/SkinController.h"
#include "game/weapons/skins/SkinProgress.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::SkinUnlockedPanelScript)

namespace Tarnel::UI {

namespace {
void SetLabel(const Engine::Handle<Engine::TextLabel>& label, std::int32_t value) {
    if (Engine::TextLabel* text = label.Get()) text->SetText(std::to_string(value));
}
}  // namespace

void SkinUnlockedPanelScript::OnCreated() {
    if (Core::UI::CoreButton* next = m_BtnNext.Get()) next->GetSceneObject().SetActive(false);
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Initialise();
}

void SkinUnlockedPanelScript::OnEnabled() {
    Core::UI::ListenToClicks(m_subscriptions, m_BtnKeep.Get(), [this] { KeepSkin(); });
    Core::UI::ListenToClicks(m_subscriptions, m_BtnNext.Get(), [this] { NextLevel(); });
    if (Game::Controller::SkinProgress::HasLastSkin()) return;
    // Every opening holds the decline back for its delay, not only the first.
    if (Core::UI::CoreButton* next = m_BtnNext.Get()) next->GetSceneObject().SetActive(false);
    ShowSkins();
    auto* upgrades = IncrementalIdle::IncrementalManager::Instance();
    const auto* damage = upgrades ? upgrades->GetProperty("Damage") : nullptr;
    // The numbers follow the index k of the "Damage" upgrade: k = 3 shows 3 + 1 = 4 for now and 2
    // * 3 + 4 = 10 for the new skin. Without the manager or the property k is 0, which shows 1 and
    // 4.
    const std::int32_t k = damage ? damage->m_CurrentValueIndex : 0;
    SetLabel(m_CurrentDamageText, k + 1);
    SetLabel(m_CurrentDamageText2, k + 1);
    SetLabel(m_NextDamageText, 2 * k + 4);
    SetLabel(m_NextDamageText2, 2 * k + 4);
    const std::uint32_t opening = ++m_openings;
    Engine::Handle<SkinUnlockedPanelScript> self(this);
    Core::Utilities::DelayedCall(m_BtnNextDelayShow, [self, opening] {
        // A call left from an earlier opening carries an older count and does nothing, as does one
        // that finds the panel destroyed or inactive.
        if (!self || self->m_openings != opening || !self->GetSceneObject().ActiveInHierarchy()) return;
        if (Core::UI::CoreButton* next = self->m_BtnNext.Get()) next->GetSceneObject().SetActive(true);
    });
}

void SkinUnlockedPanelScript::ShowSkins() {
    const auto* player = Data::Local::PlayerData::Instance();
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    const auto* skins = Game::Controller::SkinController::Instance();
    // A saved index below the list shows nothing rather than read before it.
    if (!player || !remote || !skins || player->m_Data.m_SkinIndexData < 0) return;
    const auto& list = remote->m_Parameters.m_SkinList;
    const auto reached = static_cast<std::size_t>(player->m_Data.m_SkinIndexData);
    // A reached index of 2 puts list entry 2 in slot 0 and entry 3 in slot 1, so the list needs an
    // entry after the reached one. Renderers and previews are checked apart; either may have fewer
    // than two slots or empty ones.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::int32_t skin = list[reached + i];
        if (i < m_Renderers.size() && m_Renderers[i]) m_Renderers[i]->SetSharedMaterial(skins->GetSkinMaterial(skin));
        if (i < m_Previews.size() && m_Previews[i]) m_Previews[i]->m_Sprite = skins->GetSkinIcon(skin);
    }
}

void SkinUnlockedPanelScript::OnDisabled() {
    if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Reset();
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void SkinUnlockedPanelScript::SetButtonsUsable(bool usable) {
    if (Core::UI::CoreButton* keep = m_BtnKeep.Get()) keep->SetInteractable(usable);
    if (Core::UI::CoreButton* next = m_BtnNext.Get()) next->SetInteractable(usable);
}

void SkinUnlockedPanelScript::Close() {
    // The level is completed while the panel is still active; switching the object off comes last
    // because it leads to OnDisabled.
    if (auto* game = Managers::GameManager::Instance()) game->CompleteLevel();
    GetSceneObject().SetActive(false);
}

void SkinUnlockedPanelScript::KeepSkin() {
    // Locked until the ad answers, so a second press can't request another ad or close the panel
    // under the pending one.
    SetButtonsUsable(false);
    Engine::ParameterSet params;
    params.Set("from", "keep_button");
    Engine::Handle<SkinUnlockedPanelScript> self(this);
    // Serves the two outcomes without a reward: the panel stays open and the offer can be pressed
    // again.
    auto usableAgain = [self] {
        if (self) self->SetButtonsUsable(true);
    };
    Core::UI::RewardedAd::Request(
        "skin_unlocked", params,
        [self] {
            if (!self) return;
            // Unlocked before closing, because OnEnabled doesn't do it and the next opening would
            // start with dead buttons.
            self->SetButtonsUsable(true);
            Game::Controller::SkinProgress::IncreaseSkin();
            self->Close();
        },
        usableAgain, usableAgain);
}

void SkinUnlockedPanelScript::NextLevel() {
    Close();
    if (auto* tapToPlay = TapToPlayScreen::Instance())
        if (Engine::SceneObject* skinButton = tapToPlay->m_SkinButton.Get()) skinButton->SetActive(true);
}

}  // namespace Tarnel::UI
