#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "game/flow/events/EventParams.h"
#include "game/ui/core/CoreSlider.h"
#include "game/ui/core/Screen.h"

namespace Tarnel::UI {

// The loading screen: up when the interface loads, its bar filling in two seconds and staying
// full a moment before it hides. With m_ShowEveryLoad it comes back for every level clear.
class SplashScreen : public Core::UI::Screen<SplashScreen> {
public:
    Engine::Handle<Core::UI::CoreSlider> m_LoadingSlider;
    bool m_ShowEveryLoad = false;
    std::int32_t m_ShowCount = 0;  // times shown since the scene loaded

    void Show() override;
    void Hide() override;

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(SplashScreen, (Core::UI::Screen<SplashScreen>), (m_LoadingSlider, m_ShowEveryLoad, m_ShowCount),
                         (), ())

private:
    void OnLevelClearStart(const Managers::EventParams*) { Show(); }
    Engine::Routine Loading();
    bool ShowsAgain() const { return m_ShowEveryLoad || m_ShowCount <= 0; }
};

}  // namespace Tarnel::UI
