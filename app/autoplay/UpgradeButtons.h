#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/ScreenButtons.h"

namespace Engine {
class World;
}  // namespace Engine

namespace MudRunner::Autoplay {

// The upgrade buttons between levels, as a player reads them: which ones show a price the player
// can pay (the price band, not the ad offer or the maximum) and what that price says.
class UpgradeButtons {
public:
    // The button with the lowest price the player can pay, on the screen and not covered; nothing
    // when none can be bought.
    static std::optional<ScreenButtons::Button> Cheapest(const Engine::World& world, ScreenButtons& screen);
    // The amount a price label shows ("50", "1.5K"); nothing when it shows no number.
    static std::optional<std::int64_t> ReadPrice(const std::string& text);
};

}  // namespace MudRunner::Autoplay
