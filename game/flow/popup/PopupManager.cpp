/*
 * Opens the popup that the remote table schedules for the current level number. The tap-to-play
 * event leads to CheckOpenPopup, which finds the table entry through ComingLevelEntry and switches
 * on the popup at the same position in m_PopupList. GetPopupIntegerData repeats that search
 * instead of using a stored result, so both follow the level number at the time of the call.
 */
#include "game/flow/popup/PopupManager.h"

#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/popups/BasePopupScript.h"
#include "game/ui/screens/LevelNumber.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::PopupManager)

namespace Tarnel::Managers {

namespace {
constexpr const char* kPopupManagerTag = "PopupManager";
}

std::optional<PopupManager::Match> PopupManager::FindEntry(const Data::Remote::PopupData& _table,
                                                           std::int32_t _levelNumber, std::size_t _levelsPerPass) {
    // A pass length of zero, as from an empty level list, would make the modulo below divide by
    // zero.
    if (_levelsPerPass == 0) return std::nullopt;
    // Comparing remainders repeats the schedule on each pass through the levels: with 10 levels
    // per pass, an entry for level 3 also matches levels 13 and 23.
    const auto pass = static_cast<std::int64_t>(_levelsPerPass);
    for (std::size_t popup = 0; popup < _table.m_PopUpData.size(); ++popup)
        for (const auto& level : _table.m_PopUpData[popup].m_LevelDatas)
            if (_levelNumber % pass == level.m_OpenLevelIndex % pass) return Match{popup, level.m_integerData};
    return std::nullopt;
}

std::optional<PopupManager::Match> PopupManager::ComingLevelEntry() {
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    if (!remote) return std::nullopt;
    return FindEntry(remote->m_PopupData, UI::LevelNumber::Current(), remote->m_LevelOrderData.m_LevelList.size());
}

void PopupManager::OnEnabled() {
    EventManager::Listen(m_subscriptions, EventNames::kWaitTapToPlayStart, *this, &PopupManager::OnWaitTapToPlayStart);
}

void PopupManager::OnWaitTapToPlayStart(const EventParams*) { CheckOpenPopup(); }

void PopupManager::CheckOpenPopup() {
    const auto* game = GameManager::Instance();
    // The first-open flag is tested before the table is searched, so that visit opens nothing even
    // when an entry matches.
    if (!game || game->m_IsFirstOpen) return;
    const auto match = ComingLevelEntry();
    if (!match) return;
    if (match->m_Popup >= m_PopupList.size() || !m_PopupList[match->m_Popup]) {
        // A table longer than the designers' list would index past it.
        Core::Logger::LogWarning(kPopupManagerTag, "Popup " + std::to_string(match->m_Popup) +
                                                       " of the remote popup table has no popup in m_PopupList (" +
                                                       std::to_string(m_PopupList.size()) + " entries)");
        return;
    }
    Show();
    m_PopupList[match->m_Popup]->GetSceneObject().SetActive(true);
}

// The answer depends on the table alone: a matching entry gives its number even when
// CheckOpenPopup opened nothing for it.
std::int32_t PopupManager::GetPopupIntegerData() const {
    const auto match = ComingLevelEntry();
    return match ? match->m_IntegerData : kNoPopupData;
}

}  // namespace Tarnel::Managers
