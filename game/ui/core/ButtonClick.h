#pragma once

#include <functional>

#include "engine/notify/Subscriptions.h"
#include "engine/ui/Button.h"

namespace Tarnel::Core::UI {

// Ties a button's click to one operation of the component that owns `subscriptions`, until they
// are cleared (when that component is disabled). A missing button binds nothing.
void ListenToClicks(Engine::Subscriptions& subscriptions, Engine::Button* button, std::function<void()> onClick);

}  // namespace Tarnel::Core::UI
