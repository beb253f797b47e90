#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/reflect/FieldNote.h"
#include "game/ui/shop/ShopTab.h"

namespace Tarnel::UI {

// A group of the shop's tabs, itself a tab of the screen; it reopens on the tab last shown.
class ShopGroup : public ShopTab {
public:
    std::vector<Engine::Handle<ShopTab>> m_Tabs;
    Engine::Handle<ShopTab> m_LastActiveTab;
    ENGINE_STATE(ShopGroup, m_LastActiveTab, "the tab shown last, shown again when the group opens")

    void Show() override;
    void ShowTab(ShopTab* _tab);
    void HideTab(ShopTab* _tab);
    ShopTab* GetActiveTab() const;

    // The tabs' buttons show their tabs while the group is enabled.
    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(ShopGroup, (ShopTab), (m_Tabs, m_LastActiveTab), (), ())
};

}  // namespace Tarnel::UI
