#pragma once

namespace Tarnel::Managers::EventNames {

// The level loop raises every state's asset name followed by these.
inline constexpr const char* kStartSuffix = "Start";
inline constexpr const char* kEndSuffix = "End";
// The one parameter of the level loop's events: the zero-based level index (int).
inline constexpr const char* kLevelIndex = "levelindex";

// Level-loop events that listeners use.
inline constexpr const char* kLevelClearStart = "LevelClearStart";
inline constexpr const char* kLevelSetupEnd = "LevelSetupEnd";
inline constexpr const char* kWaitTapToPlayStart = "WaitTapToPlayStart";
inline constexpr const char* kWaitTapToPlayEnd = "WaitTapToPlayEnd";
inline constexpr const char* kWaitPlayerActStart = "WaitPlayerActStart";
inline constexpr const char* kWaitPlayerActEnd = "WaitPlayerActEnd";
inline constexpr const char* kPlayStart = "PlayStart";
inline constexpr const char* kPlayEnd = "PlayEnd";
inline constexpr const char* kFinishStart = "FinishStart";
inline constexpr const char* kLevelCompleteStart = "LevelCompleteStart";
inline constexpr const char* kLevelCompleteEnd = "LevelCompleteEnd";
inline constexpr const char* kLevelFailStart = "LevelFailStart";
inline constexpr const char* kLevelFailEnd = "LevelFailEnd";

// Events raised by gameplay and the user interface.
inline constexpr const char* kGateTrigger = "GateTrigger";
inline constexpr const char* kMudEnter = "MudEnter";
inline constexpr const char* kMudExit = "MudExit";
inline constexpr const char* kChangeWeapon = "ChangeWeapon";
inline constexpr const char* kWeaponAdd = "WeaponAdd";
inline constexpr const char* kSkinBtnIncrease = "SkinBtnIncrease";
inline constexpr const char* kSkinIncrease = "SkinIncrease";
inline constexpr const char* kSkinSelected = "SkinSelected";  // the shop changed the skin the weapons wear
inline constexpr const char* kLevelUpIncremental = "LevelUpIncremental";
inline constexpr const char* kOnTutorialShow = "OnTutorialShow";
inline constexpr const char* kOnTutorialHide = "OnTutorialHide";

// Parameter keys of gameplay events.
inline constexpr const char* kTutorialId = "id";
inline constexpr const char* kWeaponData = "_weaponData";

}  // namespace Tarnel::Managers::EventNames
