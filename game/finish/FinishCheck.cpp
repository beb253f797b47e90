/*
 * Builds the messages that explain why a boss finish cannot run. Both functions only return text
 * and leave the logging to the caller.
 */
#include "game/finish/FinishCheck.h"

#include "game/finish/FinishControllerV2.h"

namespace Tarnel::Game {

std::vector<std::string> FinishCheck::RosterProblems(const FinishControllerV2& finish,
                                                     const std::vector<Data::Remote::BossEntry>& entries) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto type = static_cast<std::int32_t>(entries[i].m_FinishType);
        // Null covers both a type outside the roster and an unset slot, so one message serves for
        // both.
        if (finish.RosterBoss(type)) continue;
        problems.push_back("boss entry " + std::to_string(i) + " names finish type " + std::to_string(type) +
                           ", and the roster has no boss there (m_Boss[" + std::to_string(type) + "])");
    }
    return problems;
}

// The tests go from the earliest cause to the latest: once a name is given and the template
// exists, the missing controller is the only reason left.
std::string FinishCheck::MissingFinish(const std::string& finishTemplate, bool exists) {
    if (finishTemplate.empty()) return "its level manager names no boss finish template (m_FinishBoss)";
    if (!exists) return "its boss finish template '" + finishTemplate + "' is missing";
    return "its boss finish template '" + finishTemplate + "' holds no FinishControllerV2";
}

}  // namespace Tarnel::Game
