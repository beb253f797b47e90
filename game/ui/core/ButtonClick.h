#pragma once

#include <functional>

#include "engine/handle/Handle.h"
#include "engine/notify/Notification.h"
#include "engine/ui/Button.h"

namespace Tarnel::Core::UI {

// Ties a button's click to one operation of the component that owns this: the component names
// its button in a field and subscribes when enabled, unsubscribes when disabled. A missing
// button binds nothing.
class ButtonClick {
public:
    ButtonClick() = default;
    ButtonClick(const ButtonClick&) = delete;
    ButtonClick& operator=(const ButtonClick&) = delete;
    ~ButtonClick() { Unsubscribe(); }

    void Subscribe(Engine::Button* button, std::function<void()> onClick);
    void Unsubscribe();

private:
    Engine::Handle<Engine::Button> m_button;
    Engine::Notification<>::ListenerId m_listener = 0;
};

}  // namespace Tarnel::Core::UI
