#pragma once

namespace Tarnel::Game::Controller {

// Unlocking the next weapon skin: the saved skin index moves one step along the remote skin list,
// the weapons are told ("SkinBtnIncrease") and wear it (a skin chosen in the shop gives way), a free
// "Damage" upgrade comes with it and the record is saved.
class SkinUnlock {
  public:
    // Whether the remote skin list holds a skin after the saved one.
    static bool HasNextSkin();
    // Unlocks the next skin; with none left (or no player data) changes nothing and returns false,
    // so the saved index always names a skin of the list.
    static bool IncreaseSkin();
};

}  // namespace Tarnel::Game::Controller
