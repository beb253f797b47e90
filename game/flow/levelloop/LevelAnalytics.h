#pragma once

#include <cstdint>

namespace Tarnel::LevelLoop {

// Level progress reports: the publisher's level event with "IsBonusLevel", and the app-analytics
// event "Level_<number>_<Started|Completed|Failed>". Levels are reported by number (index + 1).
class LevelAnalytics {
public:
    enum class Progress { Started, Completed, Failed };
    static void Report(Progress progress, std::int32_t levelIndex);
    // Whether the level's boss entry (remote boss list, by level index) ends in the bonus finish.
    static bool IsBonusLevel(std::int32_t levelIndex);
};

}  // namespace Tarnel::LevelLoop
