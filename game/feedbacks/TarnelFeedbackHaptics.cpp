/*
 * Plays a vibration by the chosen method and, where the settings ask for it, a sound along with
 * it. OnPlay sends one-shot kinds straight to the world's haptics, while the continuous kind runs
 * as a routine that follows two curves frame by frame. The routine and the Stop method work
 * together through the static ContinuousPlaying flag, so a Stop on one feedback ends a vibration
 * begun by another.
 */
#include "game/feedbacks/TarnelFeedbackHaptics.h"

#include "engine/audio/AudioSource.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"
#include "game/core/settings/HapticSettings.h"
#include "game/feedbacks/PlayerSwitches.h"

ENGINE_REGISTER_TYPE(Tarnel::Feedbacks::TarnelFeedbackHaptics)

namespace Tarnel::Feedbacks {

// Shared by all instances, as is the start time: a newly started continuous vibration also
// restarts the clock of one still running.
bool TarnelFeedbackHaptics::ContinuousPlaying = false;
float TarnelFeedbackHaptics::ContinuousStartedAt = 0.0f;

float TarnelFeedbackHaptics::Now() const {
    const Engine::FeedbackSequence* host = Host();
    if (!host) return 0.0f;
    const Engine::Time& time = host->GetWorld().GetTime();
    return static_cast<float>(Timescale == Timescales::UnscaledTime ? time.RealTime() : time.GameTime());
}

void TarnelFeedbackHaptics::OnPlay(const glm::vec3&, float) {
    // Either switch being off also skips the sound, which is only reached at the end of this
    // method.
    if (!PlayerSwitches::HapticsOn() || !m_Active) return;
    Engine::FeedbackSequence* host = Host();
    if (!host) return;
    Engine::Haptics& haptics = host->GetWorld().GetHaptics();
    switch (HapticMethod) {
        case HapticMethods::NativePreset: haptics.Preset(HapticType, AllowRumble, ControllerID); break;
        case HapticMethods::Transient:
            haptics.Transient(TransientIntensity, TransientSharpness, AllowRumble, ControllerID);
            break;
        // The routine carries on over later frames, while the sound below is played once, now.
        case HapticMethods::Continuous: StartRoutine(ContinuousRoutine()); break;
        case HapticMethods::AdvancedPattern:
            if (!APRumble) return;
            // A repeat value of 0 or more passes true, and -1 passes false.
            haptics.Pattern(RumbleWaveFormFile, RumbleRepeat >= 0, AllowRumble, ControllerID);
            break;
        case HapticMethods::Stop:
            if (!ContinuousPlaying) return;
            haptics.StopContinuous();
            // The running routine sees the cleared flag at its next step and ends without a
            // further update.
            ContinuousPlaying = false;
            return;
        case HapticMethods::AdvancedTransient:
            if (!ATRumble) return;
            haptics.Transient(ATRumbleIntensity, ATRumbleSharpness, AllowRumble, ATRumbleControllerID);
            break;
        case HapticMethods::AdvancedContinuous: return;
    }
    // Cases that break get here; those that return, such as Stop or a pattern without rumble, stay
    // silent.
    PlayHapticSound();
}

void TarnelFeedbackHaptics::PlayHapticSound() {
    const auto* settings = Core::Settings::HapticSettings::Instance();
    if (!settings || !settings->m_EditorSoundActive || !PlayerSwitches::SoundOn()) return;
    // The clip follows HapticType whatever the method, so a transient also sounds like the
    // selected preset.
    Engine::AudioClip* clip = settings->SoundOf(HapticType);
    Engine::FeedbackSequence* host = Host();
    if (!clip || !host) return;
    Engine::World& world = host->GetWorld();
    Engine::SceneObject& object = world.CreateObject("HapticSound");
    auto& source = object.AddComponent<Engine::AudioSource>();
    // PlayClip below is meant to be the only start of the sound.
    source.m_PlayOnAwake = false;
    source.PlayClip(*clip, 1.0f, 1.0f, {});
    world.Destroy(object, 1.0f);
}

Engine::Routine TarnelFeedbackHaptics::ContinuousRoutine() {
    ContinuousStartedAt = Now();
    ContinuousPlaying = true;
    Engine::FeedbackSequence* host = Host();
    if (!host) co_return;
    host->GetWorld().GetHaptics().StartContinuous(InitialContinuousIntensity, InitialContinuousSharpness,
                                                  ContinuousDuration, AllowRumble, ControllerID);
    float elapsed = 0.0f;
    while (true) {
        if (!ContinuousPlaying) co_return;
        // Fetched again at each step, since the host may have gone while the routine waited.
        host = Host();
        if (!host) co_return;
        Engine::Haptics& haptics = host->GetWorld().GetHaptics();
        // The time measured at the previous step decides the end, so the last update is felt for a frame.
        if (elapsed >= ContinuousDuration) {
            ContinuousPlaying = false;
            haptics.StopContinuous();
            co_return;
        }
        elapsed = Now() - ContinuousStartedAt;
        // Can pass 1 on the last update: over 1 second with frames of 0.4, the curves are read at
        // about 0, 0.4, 0.8 and 1.2, and the next step stops the vibration.
        const float progress = ContinuousDuration > 0.0f ? elapsed / ContinuousDuration : 1.0f;
        haptics.UpdateContinuous(ContinuousIntensityCurve.Evaluate(progress), ContinuousSharpnessCurve.Evaluate(progress));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Tarnel::Feedbacks
