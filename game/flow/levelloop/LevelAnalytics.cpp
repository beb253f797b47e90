/*
 * Sends one progress step of a level to two analytics services. Report turns the zero-based index
 * into a level number, asks IsBonusLevel for the bonus flag, then calls the publisher's matching
 * event and logs a named app event.
 */
#include "game/flow/levelloop/LevelAnalytics.h"

#include <string>

#include "engine/loop/Runtime.h"
#include "game/data/remote/RemoteVariables.h"

namespace Tarnel::LevelLoop {

bool LevelAnalytics::IsBonusLevel(std::int32_t levelIndex) {
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    if (!remote || remote->m_BossData.m_Datas.empty()) return false;  // no boss list: no bonus level
    const auto& entries = remote->m_BossData.m_Datas;
    const auto count = static_cast<std::int64_t>(entries.size());
    // The added count turns a negative remainder into a valid position: with 5 entries, index 7
    // gives 2 and index -1 gives 4.
    const auto position = ((static_cast<std::int64_t>(levelIndex) % count) + count) % count;
    return entries[static_cast<std::size_t>(position)].m_FinishType == Data::Remote::FinishType::Finish_Bonus;
}

void LevelAnalytics::Report(Progress progress, std::int32_t levelIndex) {
    Engine::SdkServices& sdk = Engine::Runtime::Get().GetSdk();
    const std::int32_t level = levelIndex + 1;
    Engine::ParameterSet parameters;
    parameters.Set("IsBonusLevel", IsBonusLevel(levelIndex) ? "true" : "false");
    // Started keeps this initial word and the other two cases replace it, so index 4 completed
    // logs "Level_5_Completed".
    const char* word = "Started";
    switch (progress) {
        case Progress::Started:
            sdk.GetPublisherAnalytics().LevelStarted(level, parameters);
            break;
        case Progress::Completed:
            sdk.GetPublisherAnalytics().LevelCompleted(level, parameters);
            word = "Completed";
            break;
        case Progress::Failed:
            sdk.GetPublisherAnalytics().LevelFailed(level, parameters);
            word = "Failed";
            break;
    }
    sdk.GetAppAnalytics().LogEvent("Level_" + std::to_string(level) + "_" + word);
}

}  // namespace Tarnel::LevelLoop
