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

    GameData m_Data;

    using SingletonScriptableObject::SingletonScriptableObject;

    // Reads the save file; a missing, empty or broken file gives a fresh record (a broken one is
    // first moved aside as "data.json.corrupt", so the next save cannot destroy it); a level
    // index below 0 is read as 0.
    void LoadData();
    // Writes the record so that an interrupted write keeps the previous file whole.
    void SaveData();
    void ResetData();

    // Banked coins; each change is reported to analytics as a "coin" transaction.
    void IncreaseCoin(std::int64_t _amount, const std::optional<std::string>& _source);
    void DecreaseCoin(std::int64_t _amount, const std::optional<std::string>& _source);
    // The level's collected coins; not reported.
    void IncreaseInGameCoin(std::int32_t _amount, const std::optional<std::string>& _source);
    void DecreaseInGameCoin(std::int32_t _amount, const std::optional<std::string>& _source);
    void CreateInGameCurrencies();
    // Banks the level's coins; the level's own count stays as it is.
    void SaveInGameCurrencies();

    static std::filesystem::path FilePath();

    BOOST_DESCRIBE_CLASS(PlayerData, (Core::Utilities::SingletonScriptableObject<PlayerData>), (m_Data), (), ())

private:
    // A saved level index below 0 is read as 0, with a warning naming the file.
    void ClampLevelIndex(const std::filesystem::path& path);
    void ReportCoinTransaction(std::int64_t _amount, const std::optional<std::string>& _source) const;
};

}  // namespace Tarnel::Data::Local
