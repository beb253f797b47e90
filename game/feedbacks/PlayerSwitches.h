#pragma once

namespace Tarnel::Feedbacks {

// The player's saved sound and haptics switches, read at the moment a feedback plays. Before the
// player record exists (a test scene, a tool) both count as on, as on a fresh install.
class PlayerSwitches {
public:
    static bool SoundOn();
    static bool HapticsOn();
};

}  // namespace Tarnel::Feedbacks
