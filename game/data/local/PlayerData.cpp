#include "game/data/local/PlayerData.h"

#include "engine/data/Records.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"

ENGINE_REGISTER_ASSET(Tarnel::Data::Local::PlayerData)

namespace Tarnel::Data::Local {

namespace {

constexpr const char* kPlayerDataTag = "PlayerData";

// A broken save is moved aside rather than left for the next save to overwrite: whatever
// progress it still holds can be recovered by hand.
void KeepCorruptFile(const std::filesystem::path& path) {
    auto kept = path;
    kept += ".corrupt";
    std::error_code error;
    std::filesystem::rename(path, kept, error);
    if (error)
        Engine::Log::Get().Error("Could not keep the corrupted save " + path.string() + " as " + kept.string() +
                                 ": " + error.message());
    else
        Engine::Log::Get().Warning("The corrupted save is kept as " + kept.string());
}

}  // namespace

void PlayerData::ClampLevelIndex(const std::filesystem::path& path) {
    // A level index below 0 names no level: the level list would be read before its start and the
    // screens would show level 0. The progress such a file holds starts again at the first level.
    if (m_Data.m_CurrentLevelIndex >= 0) return;
    Engine::Log::Get().Warning("Save file " + path.string() + " holds level index " +
                               std::to_string(m_Data.m_CurrentLevelIndex) + "; it is read as 0");
    m_Data.m_CurrentLevelIndex = 0;
}

std::filesystem::path PlayerData::FilePath() { return Engine::DataFolder::Get().File(FileName); }

void PlayerData::LoadData() {
    const auto path = FilePath();
    const auto read = Engine::Files::ReadAll(path);
    if (read.missing) {
        Core::Logger::Log(kPlayerDataTag, " Player Data Can't Load. New Data Created");
        m_Data = GameData();
        return;
    }
    m_Data = GameData();
    if (!read) {
        Engine::Log::Get().Error("Player Data Corrupted: " + read.error);
        KeepCorruptFile(path);
    } else if (read.text.find_first_not_of(" \t\r\n") == std::string::npos) {
        // An empty file holds no record: nothing to keep, nothing lost.
        Engine::Log::Get().Warning("Save file " + path.string() + " is empty; a new record is used");
    } else {
        GameData loaded;
        const auto parsed = Engine::Records::Read(read.text, loaded);
        if (parsed) {
            m_Data = std::move(loaded);
            ClampLevelIndex(path);
        } else {
            Engine::Log::Get().Error("Player Data Corrupted: " + path.string() + ": " + parsed.error);
            KeepCorruptFile(path);
        }
    }
    Core::Logger::Log(kPlayerDataTag, " Player Data Loaded " + path.string());
}

void PlayerData::SaveData() {
    // Records are values, so a deep copy before writing would change nothing: the live record is
    // written as it is, and references into it stay live.
    const auto path = FilePath();
    const auto written = Engine::Files::WriteAtomic(path, Engine::Records::Write(m_Data));
    if (!written) {
        // The progress stays in memory and the next save tries again; the old file is whole.
        Engine::Log::Get().Error("Player Data Not Saved: " + written.error);
        return;
    }
    Core::Logger::Log(kPlayerDataTag, " Player Data Saved " + path.string());
}

void PlayerData::ResetData() {
    m_Data = GameData();
    SaveData();
}

void PlayerData::ReportCoinTransaction(std::int64_t _amount, const std::optional<std::string>& _source) const {
    Engine::Runtime::Get().GetSdk().GetPublisherAnalytics().CurrencyTransaction(
        "coin", m_Data.m_CurrentLevelIndex + 1, _amount, m_Data.m_Currencies.m_Coin.m_Value, _source);
}

void PlayerData::IncreaseCoin(std::int64_t _amount, const std::optional<std::string>& _source) {
    m_Data.m_Currencies.m_Coin.m_Value += _amount;
    ReportCoinTransaction(_amount, _source);
}

void PlayerData::DecreaseCoin(std::int64_t _amount, const std::optional<std::string>& _source) {
    m_Data.m_Currencies.m_Coin.m_Value -= _amount;
    ReportCoinTransaction(-_amount, _source);
}

void PlayerData::IncreaseInGameCoin(std::int32_t _amount, const std::optional<std::string>&) {
    m_Data.m_InGameCurrencies.m_Coin.m_Value += _amount;
}

void PlayerData::DecreaseInGameCoin(std::int32_t _amount, const std::optional<std::string>&) {
    m_Data.m_InGameCurrencies.m_Coin.m_Value -= _amount;
}

void PlayerData::CreateInGameCurrencies() { m_Data.m_InGameCurrencies.m_Coin = Currency("Coin"); }

void PlayerData::SaveInGameCurrencies() {
    IncreaseCoin(m_Data.m_InGameCurrencies.m_Coin.m_Value, "ingame_coin_save");
}

}  // namespace Tarnel::Data::Local
