#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/core/singleton/SingletonScriptableObject.h"
#include "game/data/local/GameData.h"

namespace Tarnel::Data::Local {

// Owns what the game remembers between runs, one GameData record kept in memory and written to
// "data.json" in the app's data folder.
class PlayerData : public Core::Utilities::SingletonScriptableObject<PlayerData> {
public:
    static constexpr const char* FileName = "data.json";
    // Far past any real progress, and low enough that the level number (index + 1) and the
    // interface's arithmetic on it (the stage bar's groups) stay inside 32 bits.
    static constexpr std::int32_t kMaxLevelIndex = 999'999'999;

    GameData m_Data;

    using SingletonScriptableObject::SingletonScriptableObject;

    // Reads the save file; a missing, empty or broken file gives a fresh record (a broken one is
    // first moved aside as "data.json.corrupt", or "data.json.corrupt-2" and on when that is
    // taken, so that neither the next save nor a later corruption destroys it). A level index
    // outside 0..kMaxLevelIndex is brought inside, with a log line. Temporaries that a kill
    // during an earlier save left behind are removed first.
    void LoadData();
    // Writes the record so that an interrupted write keeps the previous file whole. A failure
    // is logged and kept in LastSaveError until a save succeeds.
    void SaveData();
    void ResetData();
    // Why the last save failed; empty when it succeeded (or none was tried).
    const std::string& LastSaveError() const { return m_lastSaveError; }

    // Moves to the next level (the index stops at kMaxLevelIndex, with a log line).
    void AdvanceLevelIndex();
    // The current level's reward has been banked: until the index moves on, saves write the
    // next level's index with it, so that a restart after a kill never pays the reward twice.
    void MarkLevelRewardBanked();

    // Banked coins; each change is reported to analytics as a "coin" transaction.
    void IncreaseCoin(std::int64_t _amount, const std::optional<std::string>& _source);
    void DecreaseCoin(std::int64_t _amount, const std::optional<std::string>& _source);
    // The level's collected coins; not reported.
    void IncreaseInGameCoin(std::int32_t _amount, const std::optional<std::string>& _source);
    void DecreaseInGameCoin(std::int32_t _amount, const std::optional<std::string>& _source);
    void CreateInGameCurrencies();
    // Banks the level's coins; the level's own count stays as it is. An empty count banks and
    // reports nothing.
    void SaveInGameCurrencies();

    static std::filesystem::path FilePath();

    BOOST_DESCRIBE_CLASS(PlayerData, (Core::Utilities::SingletonScriptableObject<PlayerData>), (m_Data), (), ())

private:
    // A saved level index outside 0..kMaxLevelIndex is brought inside, with a warning naming the file.
    void ClampLevelIndex(const std::filesystem::path& path);
    void ReportCoinTransaction(std::int64_t _amount, const std::optional<std::string>& _source) const;

    std::string m_lastSaveError;
    std::optional<std::int32_t> m_rewardBankedLevel;  // the index whose reward was banked
};

}  // namespace Tarnel::Data::Local
