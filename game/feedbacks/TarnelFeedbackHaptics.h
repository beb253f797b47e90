#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/feedback/Feedback.h"
#include "engine/haptics/Haptics.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Feedbacks {

// Plays a vibration through the haptics service, when the player's haptics switch is on. A
// desktop feels only the rumble of a game controller: the iOS and Android settings of the
// advanced methods are kept for the phone builds' content and play nothing here.
class TarnelFeedbackHaptics : public Engine::Feedback {
public:
    enum class HapticMethods {
        NativePreset = 0,
        Transient = 1,
        Continuous = 2,
        AdvancedPattern = 3,
        Stop = 4,
        AdvancedTransient = 5,
        AdvancedContinuous = 6,
    };
    BOOST_DESCRIBE_NESTED_ENUM(HapticMethods, NativePreset, Transient, Continuous, AdvancedPattern, Stop,
                               AdvancedTransient, AdvancedContinuous)
    enum class Timescales { ScaledTime = 0, UnscaledTime = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(Timescales, ScaledTime, UnscaledTime)

    HapticMethods HapticMethod = HapticMethods::NativePreset;
    ENGINE_NOTE(TarnelFeedbackHaptics, HapticMethod, "AdvancedContinuous plays nothing", "")
    Engine::HapticType HapticType = Engine::HapticType::Selection;
    float TransientIntensity = 1.0f;
    ENGINE_NOTE(TarnelFeedbackHaptics, TransientIntensity, "strength of a transient vibration", "0..1")
    float TransientSharpness = 1.0f;
    ENGINE_NOTE(TarnelFeedbackHaptics, TransientSharpness, "share of the fast, light motor", "0..1")
    bool ATVibrateIOS = true;
    float ATIOSIntensity = 1.0f;
    float ATIOSSharpness = 1.0f;
    bool ATVibrateAndroid = true;
    bool ATVibrateAndroidIfNoSupport = false;
    float ATAndroidIntensity = 1.0f;
    float ATAndroidSharpness = 1.0f;
    bool ATRumble = true;
    float ATRumbleIntensity = 1.0f;
    float ATRumbleSharpness = 1.0f;
    std::int32_t ATRumbleControllerID = -1;
    float InitialContinuousIntensity = 1.0f;
    Engine::AnimationCurve ContinuousIntensityCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    ENGINE_NOTE(TarnelFeedbackHaptics, ContinuousIntensityCurve, "intensity over the continuous vibration's progress",
                "0..1")
    float InitialContinuousSharpness = 1.0f;
    Engine::AnimationCurve ContinuousSharpnessCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    float ContinuousDuration = 1.0f;
    ENGINE_NOTE(TarnelFeedbackHaptics, ContinuousDuration, "length of the continuous vibration", "s")
    bool APVibrateIOS = true;
    std::string AHAPFileForIOS;
    bool APVibrateAndroid = true;
    bool APVibrateAndroidIfNoSupport = false;
    Engine::HapticPattern AndroidWaveFormFile;
    bool APRumble = true;
    Engine::HapticPattern RumbleWaveFormFile;
    ENGINE_NOTE(TarnelFeedbackHaptics, RumbleWaveFormFile, "segment lengths (s) and the two motors' amplitudes (0..1)",
                "")
    std::int32_t AndroidRepeat = -1;
    std::int32_t RumbleRepeat = -1;
    ENGINE_NOTE(TarnelFeedbackHaptics, RumbleRepeat, "-1 plays the rumble pattern once, 0 or more repeats it", "")
    bool OldIOSFallback = false;
    Timescales Timescale = Timescales::UnscaledTime;
    bool AllowRumble = true;
    ENGINE_NOTE(TarnelFeedbackHaptics, AllowRumble, "whether a game controller may shake", "")
    std::int32_t ControllerID = -1;
    ENGINE_NOTE(TarnelFeedbackHaptics, ControllerID, "which controller shakes; -1 every one", "")

    // With the haptic settings' m_EditorSoundActive on (and the sound switch on), plays the sound
    // of HapticType for a second on an object of its own: what a machine that cannot vibrate
    // gives instead. Every vibration this step starts plays it.
    void PlayHapticSound();

    // Shared by every haptic step: one continuous vibration plays at a time.
    static bool ContinuousPlaying;
    static float ContinuousStartedAt;

    BOOST_DESCRIBE_CLASS(TarnelFeedbackHaptics, (Engine::Feedback),
                         (HapticMethod, HapticType, TransientIntensity, TransientSharpness, ATVibrateIOS,
                          ATIOSIntensity, ATIOSSharpness, ATVibrateAndroid, ATVibrateAndroidIfNoSupport,
                          ATAndroidIntensity, ATAndroidSharpness, ATRumble, ATRumbleIntensity, ATRumbleSharpness,
                          ATRumbleControllerID, InitialContinuousIntensity, ContinuousIntensityCurve,
                          InitialContinuousSharpness, ContinuousSharpnessCurve, ContinuousDuration, APVibrateIOS,
                          AHAPFileForIOS, APVibrateAndroid, APVibrateAndroidIfNoSupport, AndroidWaveFormFile,
                          APRumble, RumbleWaveFormFile, AndroidRepeat, RumbleRepeat, OldIOSFallback, Timescale,
                          AllowRumble, ControllerID),
                         (), ())

protected:
    void OnPlay(const glm::vec3& position, float intensity) override;

private:
    Engine::Routine ContinuousRoutine();
    float Now() const;
};

}  // namespace Tarnel::Feedbacks
