#pragma once

#include <optional>

namespace Engine {
class World;
}

namespace MudRunner::Autoplay {

// Whether the boss fight wants the player's finger now, read from the scene: from the boss's
// drop until the fight's end, while its interface shows. In the tap variant the weapons fire
// while a finger is down (and a moment after); in the swipe variant the finger also steers.
class FinishPress {
public:
    enum class Variant { Tap, Swipe };
    std::optional<Variant> Read(const Engine::World& world) const;
};

}  // namespace MudRunner::Autoplay
