/*
 * Decides on enabling whether the next-skin button appears at all, and keeps its preview in step
 * with skin progress. A click only passes the request to the tap-to-play screen; the preview moves
 * on when kSkinBtnIncrease arrives.
 */
#include "game/ui/shop/SkinButtonScript.h"

#include "engine/reflect/Registration.h"
#include "game/data/local/PlayerData.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/screens/TapToPlayScreen.h"
#include "game/weapons/skins/SkinProgress.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::SkinButtonScript)

namespace Tarnel::UI {

using Game::Controller::SkinProgress;

void SkinButtonScript::OnCreated() { PreviewNextSkin(); }

void SkinButtonScript::OnEnabled() {
    const auto* player = Data::Local::PlayerData::Instance();
    // Missing player data counts as the first levels. Level index 5 still hides the button, and 6
    // is the first that can show it.
    const bool firstLevels = !player || player->m_Data.m_CurrentLevelIndex <= kLastHiddenLevelIndex;
    if (SkinProgress::HasLastSkin() || firstLevels) {
        // Returns before subscribing, so a button that hides itself does not listen for skin
        // events.
        GetSceneObject().SetActive(false);
        return;
    }
    PreviewNextSkin();
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kSkinBtnIncrease, *this,
                                   &SkinButtonScript::OnSkinBtnIncrease);
}

void SkinButtonScript::OnSkinBtnIncrease(const Managers::EventParams*) { PreviewNextSkin(); }

// Once the last skin is reached there is no next one to read: the preview keeps what it shows.
void SkinButtonScript::PreviewNextSkin() {
    if (!SkinProgress::NextSkinId()) return;
    Engine::Material* material = SkinProgress::NextSkinMaterial();
    // Without a material the renderer keeps its current one, while the picture below is set
    // independently of it.
    if (Engine::Renderer* renderer = m_Renderer.Get(); renderer && material) renderer->SetSharedMaterial(material);
    if (Engine::Image* preview = m_Preview.Get()) preview->m_Sprite = SkinProgress::NextSkinIcon();
}

void SkinButtonScript::SkinButtonClick() {
    // Either kind of preview is enough; with neither, the button has no skin to offer and the
    // click does nothing.
    if ((!m_Renderer && !m_Preview) || SkinProgress::HasLastSkin()) return;
    if (auto* tapToPlay = TapToPlayScreen::Instance()) tapToPlay->IncreaseSkin();
}

}  // namespace Tarnel::UI
