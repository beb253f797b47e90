#include "game/flow/levelloop/ActionPlay.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/data/local/PlayerData.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/levelloop/LevelAnalytics.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionPlay)

namespace Tarnel::LevelLoop {

Engine::Routine ActionPlay::Action() {
    using Managers::GameManager;
    Data::Local::PlayerData::Instance()->CreateInGameCurrencies();
    GameManager& game = *GameManager::Instance();
    game.m_IsFirstOpen = false;
    LevelAnalytics::Report(LevelAnalytics::Progress::Started, GameManager::CurrentLevelIndex());
    game.m_State = GameManager::State::Playing;
    Core::Utilities::WaitWhileHolds waiting{[&game] { return game.m_State == GameManager::State::Playing; }};
    co_await waiting;
}

}  // namespace Tarnel::LevelLoop
