/*
 * Keeps an overlay panel switched on, shows or hides its banner line, and adds two ad test buttons
 * when the remote debug flag is set. OnEnabled takes the line's state from the ads manager;
 * OnStart switches on the first child, and AddTestButtons then places the buttons under that same
 * child. Their clicks go to the ads manager and do nothing when there is none.
 */
#include "game/ui/screens/AdsScreen.h"

#include <functional>

#include "engine/data/Instantiate.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdsManager.h"
#include "game/core/settings/UISettings.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/core/CoreButton.h"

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
    if (GetTransform().ChildCount() == 0) return;
    // Done after the base class's start, so this has the last word on the panel's state within
    // OnStart.
    GetTransform().Child(0)->Owner().SetActive(true);
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    if (remote && remote->m_Parameters.m_DebugConsole) AddTestButtons();
}

void AdsScreen::AddTestButtons() {
    const auto* settings = Core::Settings::UISettings::Instance();
    if (!settings || !settings->m_ButtonBox.IsSet()) return;
    // OnStart returns early when there are no children, so the first child exists by the time this
    // is called.
    Engine::Transform& panel = *GetTransform().Child(0);
    struct TestButton {
        const char* label;
        float y;
        void (AdsScreen::*press)();
    };
    // Under the frame-rate label at the top right, clear of the level bar and the play buttons.
    for (const TestButton& test : {TestButton{"TEST INTER", -330.0f, &AdsScreen::ShowInter},
                                   TestButton{"TEST RW", -460.0f, &AdsScreen::ShowRewarded}}) {
        Engine::SceneObject* object = Engine::Instantiate(GetWorld(), settings->m_ButtonBox, &panel);
        if (!object) return;
        object->SetName(test.label);
        if (auto* rect = object->GetComponent<Engine::RectTransform>()) {
            // Both anchors at (1, 1) pin the button to the panel's top right corner, which is why
            // the offsets are negative: 180 to the left and 330 or 460 down, 130 between the two
            // buttons.
            rect->m_AnchorMin = rect->m_AnchorMax = {1.0f, 1.0f};
            rect->SetAnchoredPosition({-180.0f, test.y});
        }
        for (Engine::TextLabel* label : object->GetComponentsInChildren<Engine::TextLabel>(true))
            label->SetText(test.label);
        // The member pointer is copied into the callback, because test refers to an element of a
        // temporary list that is gone by the time a click arrives.
        Core::UI::ListenToClicks(m_subscriptions, object->GetComponent<Core::UI::CoreButton>(),
                                 [this, press = test.press] { (this->*press)(); });
    }
}

}  // namespace Tarnel::UI
