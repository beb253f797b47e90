/*
 * Reads the saved level index afresh on each call; index 4 gives 5.
 */
#include "game/ui/screens/LevelNumber.h"

#include "game/data/local/PlayerData.h"

namespace Tarnel::UI {

std::int32_t LevelNumber::Current() {
    const auto* playerData = Data::Local::PlayerData::Instance();
    return playerData ? playerData->m_Data.m_CurrentLevelIndex + 1 : 1;
}

}  // namespace Tarnel::UI
