#include "game/ui/shop/ShopScreen.h"

#include "engine/reflect/Registration.h"
#include "game/ui/core/ButtonClick.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ShopScreen)

namespace Tarnel::UI {

void ShopScreen::OnEnabled() {
    Core::UI::ListenToClicks(m_subscriptions, m_CloseButton.Get(), [this] { Hide(); });
    for (const auto& group : m_Groups) {
        if (!group) continue;
        Engine::Handle<ShopGroup> target = group;
        Core::UI::ListenToClicks(m_subscriptions, group->m_Button.Get(), [this, target] { ShowGroup(target.Get()); });
    }
}

void ShopScreen::Show() {
    Screen::Show();
    for (const auto& group : m_Groups)
        if (group) group->Hide();
    if (ShopGroup* last = m_LastActiveGroup.Get())
        last->Show();
    else if (!m_Groups.empty() && m_Groups.front())
        ShowGroup(m_Groups.front().Get());
}

void ShopScreen::ShowGroup(ShopGroup* _group) {
    if (!_group) return;
    if (ShopGroup* last = m_LastActiveGroup.Get()) last->Hide();
    _group->Show();
    m_LastActiveGroup = _group;
}

void ShopScreen::HideGroup(ShopGroup* _group) {
    if (_group) _group->Hide();
}

ShopGroup* ShopScreen::GetActiveGroup() const {
    for (const auto& group : m_Groups)
        if (group && group->m_IsActive()) return group.Get();
    return nullptr;
}

}  // namespace Tarnel::UI
