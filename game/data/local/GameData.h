#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "game/data/local/CurrencyData.h"
#include "game/data/local/IncrementalData.h"
#include "game/data/local/SettingsData.h"

namespace Tarnel::Data::Local {

// Everything the game remembers between runs: the root of the save file, whose keys are these
// fields in this order.
class GameData : public Core::Data::Local::LocalData<GameData> {
public:
    std::int32_t m_CurrentLevelIndex = 0;  // the level number shown is this + 1
    std::int32_t m_SkinIndexData = 0;      // index into the remote skin list
    std::int32_t m_HighScore = -1;         // -1: no endgame score yet
    SettingsData m_Settings;
    CurrencyData m_Currencies{"Currency"};
    CurrencyData m_InGameCurrencies{"In Game Currency"};  // the level's coins, banked at its end
    IncrementalData m_IncrementalData;
    std::vector<std::int32_t> m_OwnedSkins;  // skin ids bought in the shop, beside those reached in the list
    std::int32_t m_SelectedSkin = -1;        // the skin id chosen in the shop; -1: the one reached

    BOOST_DESCRIBE_CLASS(GameData, (),
                         (m_CurrentLevelIndex, m_SkinIndexData, m_HighScore, m_Settings, m_Currencies,
                          m_InGameCurrencies, m_IncrementalData, m_OwnedSkins, m_SelectedSkin),
                         (), ())
};

}  // namespace Tarnel::Data::Local
