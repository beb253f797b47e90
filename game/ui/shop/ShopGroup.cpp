/*
 * Runs a group's inner tabs through ShopTabList, with m_LastActiveTab carrying the choice from one
 * opening to the next. Clicks and direct ShowTab calls take the same path.
 */
#include "game/ui/shop/ShopGroup.h"

#include "engine/reflect/Registration.h"
#include "game/ui/shop/ShopTabList.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ShopGroup)

namespace Tarnel::UI {

void ShopGroup::OnEnabled() {
    ShopTabList::BindButtons<ShopTab>(m_subscriptions, m_Tabs, [this](ShopTab* tab) { ShowTab(tab); });
}

void ShopGroup::Show() {
    ShopTab::Show();
    ShopTabList::Reopen(m_Tabs, m_LastActiveTab);
}

void ShopGroup::ShowTab(ShopTab* _tab) { ShopTabList::Select(_tab, m_LastActiveTab); }

void ShopGroup::HideTab(ShopTab* _tab) {
    // Leaves m_LastActiveTab alone, so a tab hidden here still comes back when the group reopens.
    if (_tab) _tab->Hide();
}

ShopTab* ShopGroup::GetActiveTab() const { return ShopTabList::FirstActive(m_Tabs); }

}  // namespace Tarnel::UI
