/*
 * Completes the level through GameManager; a true IsPlaying also guarantees that the instance
 * exists.
 */
#include "game/finish/LevelEnd.h"

#include "game/flow/game/GameManager.h"

namespace Tarnel::Game {

void LevelEnd::Open() {
    if (Managers::GameManager::IsPlaying()) Managers::GameManager::Instance()->CompleteLevel();
}

}  // namespace Tarnel::Game
