#include "game/flow/levelloop/ActionNextLevel.h"

#include "engine/reflect/Registration.h"
#include "game/ads/AdsManager.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::ActionNextLevel)

namespace Tarnel::LevelLoop {

namespace {

// The remote interstitial placement that shows one as the next level begins.
constexpr std::int32_t kNextLevelInterstitial = 2;

}  // namespace

Engine::Routine ActionNextLevel::Action() {
    Managers::GameManager::AdvanceLevelIndex();
    co_await Engine::NextFrame{};
    Data::Local::PlayerData::Instance()->SaveInGameCurrencies();
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    // The ads manager applies its own level gate, cooldown and readiness.
    if (remote && remote->m_Parameters.m_InterPlacementId == kNextLevelInterstitial)
        if (auto* ads = Managers::AdsManager::Instance()) ads->ShowInterstitial();
}

}  // namespace Tarnel::LevelLoop
