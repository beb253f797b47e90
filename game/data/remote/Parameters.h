/*
 * Holds the general tuning values as plain fields, with no logic of its own. The description list
 * at the end ties each field to its JSON key, which is the member's name, so a renamed field no
 * longer picks up JSON written under the old name. The defaults here matter after boot too:
 * RemoteVariables parses into a fresh record, so a key that the JSON leaves out takes the default
 * below and not the asset's value.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/math/Color.h"
#include "game/data/remote/RemoteData.h"

namespace Tarnel::Data::Remote {

// General tuning, replaced from remote configuration at boot.
class Parameters : public Core::Data::RemoteData {
public:
    bool m_IsDebug = false;
    bool m_DebugConsole = false;
    std::int32_t m_TargetFrame = 60;
    // With the default, a kill between two periodic saves can lose up to a minute of progress that
    // no other save has written.
    float m_SavePeriod = 60.0f;  // seconds between periodic saves
    // These four default to off while SettingsData starts with sound and haptics on, so JSON that
    // omits them gives false here.
    bool m_AndroidSoundOn = false;
    bool m_AndroidHapticOn = false;
    bool m_IOSHapticOn = false;
    bool m_IOSSoundOn = false;
    std::int32_t m_FreeIncrementValue = 2;  // levels gained by a free upgrade
    // With 3, levels 1 and 2 come before the repeating part; being one-based, it is one more than
    // the matching position in a zero-based list.
    std::int32_t m_StartLoopLevel = 3;      // one-based first level of the repeating part
    bool m_ShopActive = false;
    bool m_PrizesActive = false;
    float m_InterstitialCooldown = 20.0f;
    std::int32_t m_InterstitialStartLevel = 2;
    bool m_InterAutoShow = false;
    bool m_IsRewardResetInter = false;
    float m_RateUsCooldown = 2.0f;
    float m_InterStartCooldown = 2.0f;
    float m_AdBreakDelay = 2.0f;
    std::int32_t m_InterPlacementId = 0;  // 0 finish end, 1 meter collect, 2 next-level action
    float m_RunnerSpeed = 10.0f;
    float m_RunnerMudSpeed = 2.0f;
    float m_MudCameraFollowSpeed = 1.0f;
    float m_HorizontalSpeed = 1.0f;
    float m_PaintSphereCleanOpacity = 1.0f;
    float m_PaintSphereDirtyOpacity = 0.035f;
    float m_SkinCleanBrushRadius = 5.0f;
    float m_SkinCleanBrushXRadiusMultiplier = 0.22f;
    bool m_MudCleanActive = true;
    bool m_IsMudDirty = true;
    float m_WeaponFollowSpeed = 4.0f;
    float m_MaxFireRate = 8.0f;
    // Both ends are zero until the data sets them, so the default range holds only the value 0.
    glm::vec2 m_ScaleBossMinMax{0.0f, 0.0f};
    bool m_isFinishSwipe = false;
    std::int32_t m_PaintLevel = 5;
    bool m_isPaintingLevelOpen = true;
    // The order carries meaning: an id inserted in the middle moves every later skin one place
    // back in the unlock order.
    std::vector<std::int32_t> m_SkinList;  // weapon skin ids in unlock order
    bool m_LevelCompleteIncrementals = true;
    // Decibels are logarithmic: 0 dB leaves the amplitude unchanged, and -100 dB scales it by
    // 0.00001, which is practically silent though not exactly zero.
    float m_SoundOnValue = 0.0f;     // dB
    float m_SoundOffValue = -100.0f;  // dB
    bool m_LevelProgressBar = false;
    // The colours start as Clear, so a remote record has to carry each colour it wants shown.
    Engine::Color m_PlatformColor_1 = Engine::Color::Clear();
    Engine::Color m_PlatformColor_2 = Engine::Color::Clear();
    Engine::Color m_PlatformSideColor = Engine::Color::Clear();
    Engine::Color m_SkyboxTopColor = Engine::Color::Clear();
    Engine::Color m_SkyboxBottomColor = Engine::Color::Clear();
    Engine::Color m_VerticalFogColor = Engine::Color::Clear();
    bool m_Environments = false;
    bool m_FogActive = false;
    float m_FogStart = 0.0f;
    float m_FogEnd = 0.0f;
    Engine::Color m_FogColor = Engine::Color::Clear();

    // 52 fields: the most one description list takes; a new field needs a split record.
    BOOST_DESCRIBE_CLASS(Parameters, (),
                         (m_IsDebug, m_DebugConsole, m_TargetFrame, m_SavePeriod, m_AndroidSoundOn,
                          m_AndroidHapticOn, m_IOSHapticOn, m_IOSSoundOn, m_FreeIncrementValue, m_StartLoopLevel,
                          m_ShopActive, m_PrizesActive, m_InterstitialCooldown, m_InterstitialStartLevel,
                          m_InterAutoShow, m_IsRewardResetInter, m_RateUsCooldown, m_InterStartCooldown,
                          m_AdBreakDelay, m_InterPlacementId, m_RunnerSpeed, m_RunnerMudSpeed,
                          m_MudCameraFollowSpeed, m_HorizontalSpeed, m_PaintSphereCleanOpacity,
                          m_PaintSphereDirtyOpacity, m_SkinCleanBrushRadius, m_SkinCleanBrushXRadiusMultiplier,
                          m_MudCleanActive, m_IsMudDirty, m_WeaponFollowSpeed, m_MaxFireRate, m_ScaleBossMinMax,
                          m_isFinishSwipe, m_PaintLevel, m_isPaintingLevelOpen, m_SkinList,
                          m_LevelCompleteIncrementals, m_SoundOnValue, m_SoundOffValue, m_LevelProgressBar,
                          m_PlatformColor_1, m_PlatformColor_2, m_PlatformSideColor, m_SkyboxTopColor,
                          m_SkyboxBottomColor, m_VerticalFogColor, m_Environments, m_FogActive, m_FogStart,
                          m_FogEnd, m_FogColor),
                         (), ())
};

}  // namespace Tarnel::Data::Remote
