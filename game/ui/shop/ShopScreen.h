#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Button.h"
#include "game/ui/core/Screen.h"
#include "game/ui/shop/ShopGroup.h"

namespace Tarnel::UI {

// The shop: groups of tabs, each tab a panel laid out in the scene. It opens from the tap-to-play
// screen's shop button and reopens on the group and tab the player looked at last.
class ShopScreen : public Core::UI::Screen<ShopScreen> {
public:
    std::vector<Engine::Handle<ShopGroup>> m_Groups;
    Engine::Handle<ShopGroup> m_LastActiveGroup;
    ENGINE_STATE(ShopScreen, m_LastActiveGroup, "the group shown last, shown again when the shop opens")
    Engine::Handle<Engine::Button> m_CloseButton;  // clicks Hide

    void Show() override;
    void ShowGroup(ShopGroup* _group);
    void HideGroup(ShopGroup* _group);
    ShopGroup* GetActiveGroup() const;

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(ShopScreen, (Core::UI::Screen<ShopScreen>), (m_Groups, m_LastActiveGroup, m_CloseButton), (),
                         ())
};

}  // namespace Tarnel::UI
