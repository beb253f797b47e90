#pragma once

#include <functional>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/notify/Subscriptions.h"
#include "game/ui/core/ButtonClick.h"

namespace Tarnel::UI {

// What a group does with its tabs and the shop screen with its groups: one of them shown at a
// time, the last one shown remembered, each one's button selecting it.
class ShopTabList {
public:
    template <class Tab>
    using List = std::vector<Engine::Handle<Tab>>;

    // Hides every tab, then shows the last one shown, or selects the first when none was.
    template <class Tab>
    static void Reopen(const List<Tab>& tabs, Engine::Handle<Tab>& last) {
        for (const auto& tab : tabs)
            if (tab) tab->Hide();
        if (Tab* shown = last.Get())
            shown->Show();
        else if (!tabs.empty() && tabs.front())
            Select(tabs.front().Get(), last);
    }
    // Hides the last one shown, shows `tab` and remembers it.
    template <class Tab>
    static void Select(Tab* tab, Engine::Handle<Tab>& last) {
        if (!tab) return;
        if (Tab* shown = last.Get()) shown->Hide();
        tab->Show();
        last = tab;
    }
    template <class Tab>
    static Tab* FirstActive(const List<Tab>& tabs) {
        for (const auto& tab : tabs)
            if (tab && tab->m_IsActive()) return tab.Get();
        return nullptr;
    }
    // Each tab's button calls select(tab) until `subscriptions` is cleared.
    template <class Tab>
    static void BindButtons(Engine::Subscriptions& subscriptions, const List<Tab>& tabs,
                            const std::function<void(Tab*)>& select) {
        for (const auto& tab : tabs) {
            if (!tab) continue;
            Engine::Handle<Tab> target = tab;
            Core::UI::ListenToClicks(subscriptions, tab->m_Button.Get(), [select, target] { select(target.Get()); });
        }
    }
};

}  // namespace Tarnel::UI
