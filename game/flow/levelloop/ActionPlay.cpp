/*
 * Opens play by preparing the coins, reporting the start and setting the state to Playing, then
 * holds the loop until that state changes. Gameplay reads the same state to know whether it may
 * act, so the preparation comes first.
 */
#include "game/flow/levelloop/ActionPlay.h"

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/data/local/PlayerData.h"
#include "game/finish/FinishCheck.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/flow/levelloop/LevelAnalytics.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionPlay)

namespace Tarnel::LevelLoop {

Engine::Routine ActionPlay::Action() {
    using Managers::GameManager;
    Data::Local::PlayerData::Instance()->CreateInGameCurrencies();
    GameManager& game = *GameManager::Instance();
    game.m_IsFirstOpen = false;
    LevelAnalytics::Report(LevelAnalytics::Progress::Started, GameManager::CurrentLevelIndex());
    // Set before the finish check, because CompleteLevel below replaces it. In the other order
    // Playing would overwrite Completed and the wait would not end at once.
    game.m_State = GameManager::State::Playing;
    // A level without its boss finish would run to the end of its track and wait there forever.
    if (!Game::FinishControllerV2::Instance()) {
        const Managers::LevelManager* level = Managers::LevelManager::Instance();
        // An empty name means no level manager or no boss finish named in it. The template lookup
        // is made only for a real name, and both results go into the logged reason.
        const std::string name = level ? level->m_FinishBoss.name : std::string();
        const bool exists = !name.empty() && Engine::Runtime::Get().GetTemplates().Exists(name);
        Core::Logger::LogError("Play", "Level scene '" + game.GetCurrentLevel() + "' has no boss finish: " +
                                           Game::FinishCheck::MissingFinish(name, exists) + "; the level completes");
        game.CompleteLevel();
    }
    Core::Utilities::WaitWhileHolds waiting{[&game] { return game.m_State == GameManager::State::Playing; }};
    co_await waiting;
}

}  // namespace Tarnel::LevelLoop
