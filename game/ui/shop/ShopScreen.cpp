/*
 * Runs the shop's groups through ShopTabList in the same way a group runs its tabs, with
 * m_LastActiveGroup as the remembered choice.
 */
#include "game/ui/shop/ShopScreen.h"

#include "engine/reflect/Registration.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/shop/ShopTabList.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ShopScreen)

namespace Tarnel::UI {

void ShopScreen::OnEnabled() {
    Core::UI::ListenToClicks(m_subscriptions, m_CloseButton.Get(), [this] { Hide(); });
    ShopTabList::BindButtons<ShopGroup>(m_subscriptions, m_Groups, [this](ShopGroup* group) { ShowGroup(group); });
}

void ShopScreen::Show() {
    Screen::Show();
    // Showing a group calls ShopGroup::Show, which reopens that group's own tabs, so this one call
    // restores both levels.
    ShopTabList::Reopen(m_Groups, m_LastActiveGroup);
}

void ShopScreen::ShowGroup(ShopGroup* _group) { ShopTabList::Select(_group, m_LastActiveGroup); }

void ShopScreen::HideGroup(ShopGroup* _group) {
    if (_group) _group->Hide();
}

ShopGroup* ShopScreen::GetActiveGroup() const { return ShopTabList::FirstActive(m_Groups); }

}  // namespace Tarnel::UI
