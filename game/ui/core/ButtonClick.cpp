/*
 * Moves the callback into the caller's subscriptions, which hold the binding to the button's
 * click.
 */
#include "game/ui/core/ButtonClick.h"

namespace Tarnel::Core::UI {

void ListenToClicks(Engine::Subscriptions& subscriptions, Engine::Button* button, std::function<void()> onClick) {
    if (button) subscriptions.Listen(button->OnClick(), std::move(onClick), *button);
}

}  // namespace Tarnel::Core::UI
