/*
 * Works through a queue of button names: NextStep only looks at the front one, and Tapped removes
 * it once the bot's tap ends.
 */
#include "app/autoplay/ShopVisit.h"

namespace MudRunner::Autoplay {

ShopVisit::ShopVisit(bool visit) {
    if (visit)
        m_steps = {"ShopButton", "ElementsTab", "PageNext", "PageNext", "PagePrev",
                   "WeaponsGroupButton", "SkinsGroupButton", "CloseButton"};
}

std::optional<ScreenButtons::Button> ShopVisit::NextStep(ScreenButtons& screen) const {
    if (m_steps.empty()) return std::nullopt;
    auto button = screen.Showing(m_steps.front());
    if (!button || !screen.OnTop(*button)) return std::nullopt;
    return button;
}

void ShopVisit::Tapped(const std::string& name) {
    // One entry goes per tap, so PageNext, listed twice, needs two.
    if (!m_steps.empty() && m_steps.front() == name) m_steps.pop_front();
}

}  // namespace MudRunner::Autoplay
