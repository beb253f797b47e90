/*
 * Reads the player record on each call and keeps no copy, so a changed switch counts from the next
 * feedback on.
 */
#include "game/feedbacks/PlayerSwitches.h"

#include "game/data/local/PlayerData.h"

namespace Tarnel::Feedbacks {

bool PlayerSwitches::SoundOn() {
    const auto* playerData = Data::Local::PlayerData::Instance();
    return !playerData || playerData->m_Data.m_Settings.m_IsSoundOn;
}

bool PlayerSwitches::HapticsOn() {
    const auto* playerData = Data::Local::PlayerData::Instance();
    return !playerData || playerData->m_Data.m_Settings.m_IsHapticOn;
}

}  // namespace Tarnel::Feedbacks
