#pragma once

#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventParams.h"
#include "game/ui/core/Screen.h"

namespace Tarnel::UI {

// A screen that belongs to one level-loop state: while enabled it shows on the state's start
// event and hides on its end event. A screen that does more on those events overrides the
// handlers and calls these first or last as it needs.
template <class T>
class LevelLoopScreen : public Core::UI::Screen<T> {
public:
    void OnEnabled() override {
        Managers::EventManager::Listen(this->m_subscriptions, m_showOn, *this, &LevelLoopScreen::Shown);
        Managers::EventManager::Listen(this->m_subscriptions, m_hideOn, *this, &LevelLoopScreen::Hidden);
    }

protected:
    LevelLoopScreen(const char* showOn, const char* hideOn) : m_showOn(showOn), m_hideOn(hideOn) {}

    // The parameters are the level loop's; no screen reads them.
    virtual void OnShowEvent(const Managers::EventParams*) { this->Show(); }
    virtual void OnHideEvent(const Managers::EventParams*) { this->Hide(); }

private:
    void Shown(const Managers::EventParams* params) { OnShowEvent(params); }
    void Hidden(const Managers::EventParams* params) { OnHideEvent(params); }

    const char* m_showOn;
    const char* m_hideOn;
};

}  // namespace Tarnel::UI
