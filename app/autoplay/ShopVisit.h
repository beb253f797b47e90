#pragma once

#include <deque>
#include <optional>
#include <string>

#include "app/autoplay/ScreenButtons.h"

namespace Engine {
class World;
}

namespace MudRunner::Autoplay {

// The bot's one look round the shop, when it is told to visit it: from the tap-to-play screen it
// opens the shop, turns a tab's carousel pages both ways, switches groups and closes the shop,
// one tap at a time, then plays on. Without a visit there are no steps.
class ShopVisit {
public:
    explicit ShopVisit(bool visit);

    // The next step's button, when it shows on top of everything; none while it does not.
    std::optional<ScreenButtons::Button> NextStep(ScreenButtons& screen) const;
    // A button was tapped: the step is done when it was the next step's.
    void Tapped(const std::string& name);
    bool Done() const { return m_steps.empty(); }

private:
    std::deque<std::string> m_steps;
};

}  // namespace MudRunner::Autoplay
