#include "game/data/local/PlayerData.h"

#include <algorithm>
#include <limits>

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
    const auto moved = Engine::Files::MoveAside(path, ".corrupt");
    if (!moved)
        Engine::Log::Get().Error("Could not keep the corrupted save: " + moved.error);
    else
        Engine::Log::Get().Warning("The corrupted save is kept as " + moved.moved.string());
}

using Coins = std::numeric_limits<std::int64_t>;

// Counters stop at their type's ends instead of wrapping round.
std::int64_t Changed(std::int64_t value, std::int64_t amount, bool subtract, const char* what) {
    std::int64_t out = 0;
    if (!(subtract ? __builtin_sub_overflow(value, amount, &out) : __builtin_add_overflow(value, amount, &out)))
        return out;
    const std::int64_t end = (amount > 0) != subtract ? Coins::max() : Coins::min();
    Core::Logger::LogWarning(kPlayerDataTag, std::string(what) + " " + std::to_string(value) + (subtract ? " - " : " + ") +
                                       std::to_string(amount) + " is beyond the counter's range; it stops at " +
                                       std::to_string(end));
    return end;
}

}  // namespace

void PlayerData::ClampLevelIndex(const std::filesystem::path& path) {
    // A level index below 0 names no level: the level list would be read before its start and the
    // screens would show level 0. The progress such a file holds starts again at the first level.
    // One past kMaxLevelIndex would overflow the level number; it is played as the highest.
    const std::int32_t index = m_Data.m_CurrentLevelIndex;
    const std::int32_t clamped = std::clamp(index, 0, kMaxLevelIndex);
    if (clamped == index) return;
    Engine::Log::Get().Warning("Save file " + path.string() + " holds level index " + std::to_string(index) +
                               "; it is read as " + std::to_string(clamped));
    m_Data.m_CurrentLevelIndex = clamped;
}

std::filesystem::path PlayerData::FilePath() { return Engine::DataFolder::Get().File(FileName); }

void PlayerData::LoadData() {
    const auto path = FilePath();
    for (const std::string& name : Engine::Files::RemoveLeftoverTemporaries(path))
        Engine::Log::Get().Info("Removed " + name + ", left by a save that was interrupted");
    m_rewardBankedLevel.reset();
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
    std::string text;
    if (m_rewardBankedLevel && *m_rewardBankedLevel == m_Data.m_CurrentLevelIndex) {
        GameData next = m_Data;
        next.m_CurrentLevelIndex = std::min(next.m_CurrentLevelIndex + 1, kMaxLevelIndex);
        text = Engine::Records::Write(next);
    } else {
        text = Engine::Records::Write(m_Data);
    }
    const auto written = Engine::Files::WriteAtomic(path, text);
    if (!written) {
        // The progress stays in memory and the next save tries again; the old file is whole.
        m_lastSaveError = written.error;
        Engine::Log::Get().Error("Player Data Not Saved: " + written.error);
        return;
    }
    m_lastSaveError.clear();
    Core::Logger::Log(kPlayerDataTag, " Player Data Saved " + path.string());
}

void PlayerData::ResetData() {
    m_Data = GameData();
    m_rewardBankedLevel.reset();
    SaveData();
}

void PlayerData::AdvanceLevelIndex() {
    std::int32_t& index = m_Data.m_CurrentLevelIndex;
    if (index >= kMaxLevelIndex) {
        Core::Logger::LogWarning(kPlayerDataTag, "The level index stays at its highest, " + std::to_string(kMaxLevelIndex));
        index = kMaxLevelIndex;
        return;
    }
    index = std::max(index, -1) + 1;
}

void PlayerData::MarkLevelRewardBanked() { m_rewardBankedLevel = m_Data.m_CurrentLevelIndex; }

void PlayerData::ReportCoinTransaction(std::int64_t _amount, const std::optional<std::string>& _source) const {
    Engine::Runtime::Get().GetSdk().GetPublisherAnalytics().CurrencyTransaction(
        "coin", m_Data.m_CurrentLevelIndex + 1, _amount, m_Data.m_Currencies.m_Coin.m_Value, _source);
}

void PlayerData::IncreaseCoin(std::int64_t _amount, const std::optional<std::string>& _source) {
    auto& coins = m_Data.m_Currencies.m_Coin.m_Value;
    coins = Changed(coins, _amount, false, "Coins");
    ReportCoinTransaction(_amount, _source);
}

void PlayerData::DecreaseCoin(std::int64_t _amount, const std::optional<std::string>& _source) {
    auto& coins = m_Data.m_Currencies.m_Coin.m_Value;
    coins = Changed(coins, _amount, true, "Coins");
    ReportCoinTransaction(_amount == Coins::min() ? Coins::max() : -_amount, _source);
}

void PlayerData::IncreaseInGameCoin(std::int32_t _amount, const std::optional<std::string>&) {
    auto& coins = m_Data.m_InGameCurrencies.m_Coin.m_Value;
    coins = Changed(coins, _amount, false, "The level's coins");
}

void PlayerData::DecreaseInGameCoin(std::int32_t _amount, const std::optional<std::string>&) {
    auto& coins = m_Data.m_InGameCurrencies.m_Coin.m_Value;
    coins = Changed(coins, _amount, true, "The level's coins");
}

void PlayerData::CreateInGameCurrencies() { m_Data.m_InGameCurrencies.m_Coin = Currency("Coin"); }

void PlayerData::SaveInGameCurrencies() {
    // The next level's step banks again after the completed screen has banked and emptied the
    // level's count: nothing moves then, and a transaction of 0 would report a bank that did not
    // happen, counted against the level about to be played.
    const std::int64_t levelCoins = m_Data.m_InGameCurrencies.m_Coin.m_Value;
    if (levelCoins == 0) return;
    IncreaseCoin(levelCoins, "ingame_coin_save");
}

}  // namespace Tarnel::Data::Local
