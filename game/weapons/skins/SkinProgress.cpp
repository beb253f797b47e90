/*
 * Reads the step that follows the saved skin index. NextSkinId picks the id from the remote list,
 * and the other queries build on it, while advancing is handed to SkinUnlock.
 */
#include "game/weapons/skins/SkinProgress.h"

#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/weapons/skins/SkinController.h"
#include "game/weapons/skins/SkinUnlock.h"

namespace Tarnel::Game::Controller {

// Also true while the player data or the remote variables have no instance.
bool SkinProgress::HasLastSkin() { return !NextSkinId(); }

std::optional<std::int32_t> SkinProgress::NextSkinId() {
    const auto* player = Data::Local::PlayerData::Instance();
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    if (!player || !remote) return std::nullopt;
    const auto& list = remote->m_Parameters.m_SkinList;
    // Widened before adding, so the largest index cannot overflow. In a list of three, index 1
    // gives entry 2 and index 2 gives none.
    const std::int64_t next = static_cast<std::int64_t>(player->m_Data.m_SkinIndexData) + 1;
    if (next < 0 || next >= static_cast<std::int64_t>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(next)];
}

Engine::Material* SkinProgress::NextSkinMaterial() {
    const auto next = NextSkinId();
    const auto* skins = SkinController::Instance();
    // The id serves as the table index and is clamped there, so an id past the table gets the last
    // skin's material.
    return next && skins ? skins->GetSkinMaterial(*next) : nullptr;
}

std::string SkinProgress::NextSkinIcon() {
    const auto next = NextSkinId();
    const auto* skins = SkinController::Instance();
    return next && skins ? skins->GetSkinIcon(*next) : std::string();
}

void SkinProgress::IncreaseSkin() { SkinUnlock::IncreaseSkin(); }

}  // namespace Tarnel::Game::Controller
