#include "game/finish/LevelEnd.h"

#include "game/flow/game/GameManager.h"

namespace Tarnel::Game {

void LevelEnd::Open() {
    auto* game = Managers::GameManager::Instance();
    if (game && game->m_State == Managers::GameManager::State::Playing) game->CompleteLevel();
}

}  // namespace Tarnel::Game
