/*
 * Shows the loading screen once, or again at each level clear when so set. Show counts the display
 * and starts Loading, which moves the bar on frame by frame and ends by calling Hide.
 */
#include "game/ui/screens/SplashScreen.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::SplashScreen)

namespace Tarnel::UI {

void SplashScreen::OnEnabled() {
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kLevelClearStart, *this,
                                   &SplashScreen::OnLevelClearStart);
    Show();
}

void SplashScreen::Show() {
    if (!ShowsAgain()) return;
    Screen::Show();
    ++m_ShowCount;
    StartRoutine(Loading());
}

void SplashScreen::Hide() {
    if (m_ShowEveryLoad || m_ShowCount < 2) Screen::Hide();
}

Engine::Routine SplashScreen::Loading() {
    float t = 0.0f;
    // t gains 0.5 per second, so the bar is full at 2 seconds and the loop ends at about 2.2; the
    // clamp holds the bar at 1 in between.
    while (t < 1.1f) {
        if (Core::UI::CoreSlider* slider = m_LoadingSlider.Get()) slider->SetValue(std::clamp(t, 0.0f, 1.0f));
        t += Engine::Runtime::Get().GetTime().Delta() * 0.5f;
        co_await Engine::EndOfFrame{};
    }
    Hide();
}

}  // namespace Tarnel::UI
