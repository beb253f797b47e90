#include "game/ui/shop/ShopGroup.h"

#include "engine/reflect/Registration.h"
#include "game/ui/core/ButtonClick.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ShopGroup)

namespace Tarnel::UI {

void ShopGroup::OnEnabled() {
    for (const auto& tab : m_Tabs) {
        if (!tab) continue;
        Engine::Handle<ShopTab> target = tab;
        Core::UI::ListenToClicks(m_subscriptions, tab->m_Button.Get(), [this, target] { ShowTab(target.Get()); });
    }
}

void ShopGroup::Show() {
    ShopTab::Show();
    for (const auto& tab : m_Tabs)
        if (tab) tab->Hide();
    if (ShopTab* last = m_LastActiveTab.Get())
        last->Show();
    else if (!m_Tabs.empty() && m_Tabs.front())
        ShowTab(m_Tabs.front().Get());
}

void ShopGroup::ShowTab(ShopTab* _tab) {
    if (!_tab) return;
    if (ShopTab* last = m_LastActiveTab.Get()) last->Hide();
    _tab->Show();
    m_LastActiveTab = _tab;
}

void ShopGroup::HideTab(ShopTab* _tab) {
    if (_tab) _tab->Hide();
}

ShopTab* ShopGroup::GetActiveTab() const {
    for (const auto& tab : m_Tabs)
        if (tab && tab->m_IsActive()) return tab.Get();
    return nullptr;
}

}  // namespace Tarnel::UI
