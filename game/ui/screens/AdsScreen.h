#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "game/ui/core/Screen.h"
#include "game/ui/popups/RewardedStatePopUp.h"

namespace Tarnel::UI {

// The ads overlay, on top of every screen for the whole game: the strip that lies under the
// banner ad while ads are on, and the notice that no rewarded video is ready.
class AdsScreen : public Core::UI::Screen<AdsScreen> {
  public:
    Engine::Handle<Engine::SceneObject> m_BannerLine;
    ENGINE_NOTE(AdsScreen, m_BannerLine, "drawn under the banner ad while ads are on", "")
    Engine::Handle<RewardedStatePopUp> m_RewardStatePopup;
    ENGINE_NOTE(AdsScreen, m_RewardStatePopup, "the notice shown when a rewarded video is not ready", "")

    // Shows the banner strip exactly while ads are on.
    void ShowBannerLine(bool adsActive);
    // The designers' test buttons: an interstitial, and a rewarded video "Test" without
    // parameters or callbacks. With the remote debug console on, the overlay shows them at its
    // top right, made of the standard boxed button of the interface settings.
    void ShowInter();
    void ShowRewarded();

    void OnEnabled() override;
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(AdsScreen, (Core::UI::Screen<AdsScreen>), (m_BannerLine, m_RewardStatePopup), (), ())

  private:
    void AddTestButtons();
};

}  // namespace Tarnel::UI
