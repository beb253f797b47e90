#include "game/flow/levelloop/ActionNextLevel.h"

#include "engine/reflect/Registration.h"
#include "game/data/local/PlayerData.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionNextLevel)

namespace Tarnel::LevelLoop {

Engine::Routine ActionNextLevel::Action() {
    Managers::GameManager::AdvanceLevelIndex();
    co_await Engine::NextFrame{};
    Data::Local::PlayerData::Instance()->SaveInGameCurrencies();
}

}  // namespace Tarnel::LevelLoop
