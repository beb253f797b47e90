#include "game/ui/core/ButtonClick.h"

namespace Tarnel::Core::UI {

void ButtonClick::Subscribe(Engine::Button* button, std::function<void()> onClick) {
    Unsubscribe();
    if (!button) return;
    m_button = button;
    m_listener = button->OnClick().Subscribe(std::move(onClick));
}

void ButtonClick::Unsubscribe() {
    if (Engine::Button* button = m_button.Get()) button->OnClick().Unsubscribe(m_listener);
    m_button = nullptr;
    m_listener = 0;
}

}  // namespace Tarnel::Core::UI
