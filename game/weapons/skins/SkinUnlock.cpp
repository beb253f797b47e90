/*
 * Moves the saved skin index forward by one, guarded by HasNextSkin, then raises the event, adds
 * the upgrade and saves, in that order.
 */
#include "game/weapons/skins/SkinUnlock.h"

#include <cstdint>

#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/incremental/IncrementalManager.h"

namespace Tarnel::Game::Controller {

bool SkinUnlock::HasNextSkin() {
    const auto* playerData = Data::Local::PlayerData::Instance();
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    if (!playerData || !remote) return false;
    const auto skins = static_cast<std::int64_t>(remote->m_Parameters.m_SkinList.size());
    // With three skins, index 1 gives 2 < 3 and one is left; index 2 gives 3 and none is.
    return static_cast<std::int64_t>(playerData->m_Data.m_SkinIndexData) + 1 < skins;
}

bool SkinUnlock::IncreaseSkin() {
    if (!HasNextSkin()) return false;
    // HasNextSkin has already ruled out a null instance.
    auto* playerData = Data::Local::PlayerData::Instance();
    ++playerData->m_Data.m_SkinIndexData;
    playerData->m_Data.m_SelectedSkin = -1;  // a newly unlocked skin is worn at once
    // Raised after both fields are set, so listeners that ask for the worn skin get the new one.
    Managers::EventManager::TriggerEvent(Managers::EventNames::kSkinBtnIncrease);
    if (auto* incremental = IncrementalIdle::IncrementalManager::Instance())
        incremental->IncrementValue("Damage", true);
    playerData->SaveData();
    return true;
}

}  // namespace Tarnel::Game::Controller
