/*
 * Works out skin ownership from the saved player record and the remote skin list, holding no state
 * of its own. A skin counts as owned through the bought list or through an unlock distance of 0,
 * and the worn skin, its material and the card state build on that answer. Select and Buy both
 * finish in WearSkin, which stores the choice.
 */
#include "game/weapons/skins/SkinOwnership.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/weapons/skins/SkinController.h"

namespace Tarnel::Game::Controller {

namespace {

const std::vector<std::int32_t>* OwnershipSkinList() {
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    return remote ? &remote->m_Parameters.m_SkinList : nullptr;
}

std::optional<std::int32_t> ReachedSkinId() {
    const auto* player = Data::Local::PlayerData::Instance();
    const auto* list = OwnershipSkinList();
    if (!player || !list) return std::nullopt;
    const std::int32_t index = player->m_Data.m_SkinIndexData;
    // The saved index can lie outside the list, for instance after the remote list got shorter.
    if (index < 0 || static_cast<std::size_t>(index) >= list->size()) return std::nullopt;
    return (*list)[static_cast<std::size_t>(index)];
}

void WearSkin(Data::Local::PlayerData& player, std::int32_t skin) {
    // Stored before the event, so a listener that asks for the worn skin gets the new one.
    player.m_Data.m_SelectedSkin = skin;
    player.SaveData();
    Managers::EventManager::TriggerEvent(Managers::EventNames::kSkinSelected);
}

}  // namespace

std::optional<std::int32_t> SkinOwnership::UnlocksToReach(std::int32_t _skin) {
    const auto* player = Data::Local::PlayerData::Instance();
    const auto* list = OwnershipSkinList();
    if (!player || !list) return std::nullopt;
    const auto at = std::find(list->begin(), list->end(), _skin);
    if (at == list->end()) return std::nullopt;
    const auto position = static_cast<std::int64_t>(at - list->begin());
    // Counts list positions, not ids: with the list 4, 7, 2 and saved index 1, skin 2 sits at
    // position 2 and needs 1 unlock, while skin 4 gives -1, raised to 0.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, position - player->m_Data.m_SkinIndexData));
}

bool SkinOwnership::IsOwned(std::int32_t _skin) {
    const auto* player = Data::Local::PlayerData::Instance();
    if (!player) return false;
    // A bought skin need not be in the remote list, where UnlocksToReach would give none, so the
    // purchases are searched first.
    const auto& bought = player->m_Data.m_OwnedSkins;
    if (std::find(bought.begin(), bought.end(), _skin) != bought.end()) return true;
    const auto unlocks = UnlocksToReach(_skin);
    return unlocks && *unlocks == 0;
}

std::optional<std::int32_t> SkinOwnership::WornSkinId() {
    const auto* player = Data::Local::PlayerData::Instance();
    if (!player) return std::nullopt;
    // A chosen skin that is no longer owned (a shorter remote list, an edited save) gives way.
    const std::int32_t chosen = player->m_Data.m_SelectedSkin;
    // A negative value means no choice; SkinUnlock stores -1 to clear it.
    if (chosen >= 0 && IsOwned(chosen)) return chosen;
    return ReachedSkinId();
}

Engine::Material* SkinOwnership::WornSkinMaterial() {
    const auto worn = WornSkinId();
    const auto* skins = SkinController::Instance();
    return worn && skins ? skins->GetSkinMaterial(*worn) : nullptr;
}

SkinOwnership::CardState SkinOwnership::StateOf(std::int32_t _skin) {
    // An empty result equals no id, so without a worn skin the ownership test decides.
    if (WornSkinId() == _skin) return CardState::Worn;
    return IsOwned(_skin) ? CardState::Owned : CardState::Locked;
}

bool SkinOwnership::Select(std::int32_t _skin) {
    auto* player = Data::Local::PlayerData::Instance();
    if (!player || !IsOwned(_skin)) return false;
    WearSkin(*player, _skin);
    return true;
}

bool SkinOwnership::Buy(std::int32_t _skin, std::int64_t _price) {
    auto* player = Data::Local::PlayerData::Instance();
    if (!player || _price <= 0 || IsOwned(_skin)) return false;
    if (player->m_Data.m_Currencies.m_Coin.m_Value < _price) return false;
    player->DecreaseCoin(_price, "shop_skin_" + std::to_string(_skin));
    // The skin must be recorded before WearSkin: its listeners would otherwise find the choice not
    // owned, and its save would miss the purchase.
    player->m_Data.m_OwnedSkins.push_back(_skin);
    WearSkin(*player, _skin);
    return true;
}

}  // namespace Tarnel::Game::Controller
