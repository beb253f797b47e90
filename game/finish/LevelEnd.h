#pragma once

namespace Tarnel::Game {

// Where a finish hands over to the level's end. Until the level-end panel exists, it completes
// the level, when the level is still being played.
class LevelEnd {
public:
    static void Open();
};

}  // namespace Tarnel::Game
