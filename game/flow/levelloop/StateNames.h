#pragma once

namespace Tarnel::LevelLoop::StateNames {

// The state assets the level-loop code finds by name; the state list must hold each of them.
inline constexpr const char* kLevelClear = "LevelClear";
inline constexpr const char* kLevelSetup = "LevelSetup";
inline constexpr const char* kWaitTapToPlay = "WaitTapToPlay";
inline constexpr const char* kWaitPlayerAct = "WaitPlayerAct";
inline constexpr const char* kFinish = "Finish";

}  // namespace Tarnel::LevelLoop::StateNames
