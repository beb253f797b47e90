#include "game/ui/screens/AdsScreen.h"

#include "engine/object/Transform.h"
#include "engine/reflect/Registration.h"
#include "game/ads/AdsManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::AdsScreen)

namespace Tarnel::UI {

void AdsScreen::ShowBannerLine(bool adsActive) {
    if (Engine::SceneObject* line = m_BannerLine.Get()) line->SetActive(adsActive);
}

void AdsScreen::ShowInter() {
    if (auto* ads = Managers::AdsManager::Instance()) ads->GetInters();
}

void AdsScreen::ShowRewarded() {
    if (auto* ads = Managers::AdsManager::Instance()) ads->ShowRewarded("Test", std::nullopt);
}

void AdsScreen::OnEnabled() {
    const auto* ads = Managers::AdsManager::Instance();
    ShowBannerLine(ads && ads->m_IsAdsActive);
}

void AdsScreen::OnStart() {
    Screen::OnStart();
    // The overlay is never hidden: its panel stays on for the whole game.
    if (GetTransform().ChildCount() > 0) GetTransform().Child(0)->Owner().SetActive(true);
}

}  // namespace Tarnel::UI
