/*
 * Turns haptic requests into SDL rumble on the plugged-in game controllers. Presets and transients
 * are one-shot: they work out a strength and a length, and SDL ends the vibration by itself. A
 * continuous vibration and a pattern also keep state between frames, and starting either one drops
 * the other. Advance has to be called with the elapsed real time, because it expires the
 * continuous vibration and moves a pattern from segment to segment. Whatever reaches the motors
 * goes through Rumble, which asks Controllers for an up-to-date list of open devices.
 */
#include "engine/haptics/RumbleHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

struct RumblePulse {
    float intensity, sharpness, seconds;
};

// What each preset feels like on a controller: one pulse, stronger and longer for the heavier
// kinds and for the outcomes a player should notice (success, warning, failure).
RumblePulse PulseOf(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {0.25f, 1.0f, 0.02f};
        case HapticType::Success: return {0.7f, 0.6f, 0.12f};
        case HapticType::Warning: return {0.8f, 0.4f, 0.2f};
        case HapticType::Failure: return {1.0f, 0.2f, 0.3f};
        case HapticType::LightImpact: return {0.3f, 0.5f, 0.04f};
        case HapticType::MediumImpact: return {0.6f, 0.5f, 0.06f};
        case HapticType::HeavyImpact: return {1.0f, 0.3f, 0.1f};
        case HapticType::RigidImpact: return {0.8f, 1.0f, 0.03f};
        case HapticType::SoftImpact: return {0.5f, 0.0f, 0.08f};
    }
    // Reached only by a value outside the cases above; the zero pulse leaves the motors still.
    return {0.0f, 0.0f, 0.0f};
}

// A transient vibration is one short pulse.
constexpr float kTransientSeconds = 0.05f;

// SDL takes a motor's strength as a 16-bit number, so 0.5 becomes 32767. The clamp comes before
// the cast because converting a float outside the target's range is undefined.
std::uint16_t MotorLevel(float amount) {
    return static_cast<std::uint16_t>(std::clamp(amount, 0.0f, 1.0f) * 65535.0f);
}

// An amplitude list may be shorter than the durations: a missing entry reads as 0, so that segment
// is silent on this motor but keeps its length.
float At(const std::vector<float>& values, std::size_t index) { return index < values.size() ? values[index] : 0.0f; }

}  // namespace

RumbleHaptics::RumbleHaptics() {
    // SDL counts the starts of a subsystem, so the destructor may quit it only if this start
    // succeeded.
    m_subsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_subsystem)
        Log::Get().Warning(std::string("haptics: game controllers are unavailable (") + SDL_GetError() +
                           "); vibrations are not felt");
}

RumbleHaptics::~RumbleHaptics() {
    // The handles belong to the subsystem, so they are closed before it is quit.
    for (SDL_GameController* controller : m_open) SDL_GameControllerClose(controller);
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A negative id means every open controller; otherwise the id is an index into m_open. With two
// open, -1 gives both, 1 the second and 2 none.
std::vector<SDL_GameController*> RumbleHaptics::Controllers(int controllerId) {
    if (!m_subsystem) return {};
    int plugged = 0;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) plugged += SDL_IsGameController(i) ? 1 : 0;
    const bool stale = std::any_of(m_open.begin(), m_open.end(), [](SDL_GameController* controller) {
        return !SDL_GameControllerGetAttached(controller);
    });
    // The count alone would miss one controller swapped for another between two requests; the
    // attached check catches that. Reopening rebuilds the list, so an index may then mean another
    // device.
    if (stale || static_cast<int>(m_open.size()) != plugged) {
        for (SDL_GameController* controller : m_open) SDL_GameControllerClose(controller);
        m_open.clear();
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i))
                if (SDL_GameController* controller = SDL_GameControllerOpen(i)) m_open.push_back(controller);
    }
    if (m_open.empty()) {
        if (!m_toldNoController) Log::Get().Info("haptics: no game controller is plugged in; vibrations are not felt");
        m_toldNoController = true;
        return {};
    }
    m_toldNoController = false;
    if (controllerId < 0) return m_open;
    if (controllerId < static_cast<int>(m_open.size())) return {m_open[static_cast<std::size_t>(controllerId)]};
    return {};
}

void RumbleHaptics::Rumble(float low, float high, float seconds, int controllerId) {
    const auto milliseconds = static_cast<std::uint32_t>(std::max(seconds, 0.0f) * 1000.0f);
    for (SDL_GameController* controller : Controllers(controllerId))
        SDL_GameControllerRumble(controller, MotorLevel(low), MotorLevel(high), milliseconds);
}

// Sharpness shares the intensity between the motors: 0 is all low, 1 all high. HeavyImpact (1.0,
// 0.3) gives low 0.7 and high 0.3. Intensity is limited later, per motor, in MotorLevel.
void RumbleHaptics::RumbleIntensity(float intensity, float sharpness, float seconds, int controllerId) {
    const float sharp = std::clamp(sharpness, 0.0f, 1.0f);
    Rumble(intensity * (1.0f - sharp), intensity * sharp, seconds, controllerId);
}

void RumbleHaptics::Preset(HapticType type, bool allowRumble, int controllerId) {
    if (!allowRumble) return;
    const RumblePulse pulse = PulseOf(type);
    RumbleIntensity(pulse.intensity, pulse.sharpness, pulse.seconds, controllerId);
}

void RumbleHaptics::Transient(float intensity, float sharpness, bool allowRumble, int controllerId) {
    if (allowRumble) RumbleIntensity(intensity, sharpness, kTransientSeconds, controllerId);
}

void RumbleHaptics::StartContinuous(float intensity, float sharpness, float seconds, bool allowRumble,
                                    int controllerId) {
    m_pattern.reset();
    m_continuous.reset();
    if (!allowRumble || seconds <= 0.0f) return;
    m_continuous = Continuous{seconds, controllerId};
    RumbleIntensity(intensity, sharpness, seconds, controllerId);
}

void RumbleHaptics::UpdateContinuous(float intensity, float sharpness) {
    // Reissued for the time that remains, so a new strength does not prolong the vibration: 0.4 s
    // into a 1 s one, it is asked for 0.6 s.
    if (m_continuous) RumbleIntensity(intensity, sharpness, m_continuous->secondsLeft, m_continuous->controllerId);
}

void RumbleHaptics::StopContinuous() {
    if (!m_continuous) return;
    Rumble(0.0f, 0.0f, 0.0f, m_continuous->controllerId);
    m_continuous.reset();
}

void RumbleHaptics::Pattern(const HapticPattern& pattern, bool repeat, bool allowRumble, int controllerId) {
    m_continuous.reset();
    m_pattern.reset();
    float total = 0.0f;
    for (float seconds : pattern.m_Durations) total += std::max(seconds, 0.0f);
    // A pattern of no length would never move on to its next segment.
    if (!allowRumble || total <= 0.0f) return;
    m_pattern = PatternRun{pattern, repeat, controllerId};
    StartSegment(*m_pattern);
}

void RumbleHaptics::StartSegment(PatternRun& run) {
    const std::size_t i = run.segment;
    run.secondsLeft = std::max(run.pattern.m_Durations[i], 0.0f);
    Rumble(At(run.pattern.m_LowAmplitudes, i), At(run.pattern.m_HighAmplitudes, i), run.secondsLeft,
           run.controllerId);
}

void RumbleHaptics::Advance(float realSeconds) {
    if (m_continuous) {
        m_continuous->secondsLeft -= realSeconds;
        if (m_continuous->secondsLeft <= 0.0f) m_continuous.reset();
    }
    if (!m_pattern) return;
    PatternRun& run = *m_pattern;
    run.secondsLeft -= realSeconds;
    // A long frame may cross several segments. With segments of 0.1 s and 0.2 s, a first frame of
    // 0.15 s leaves -0.05, and the second segment starts with 0.15 s left. Pattern refuses a total
    // length of 0, which would make a repeating run loop here forever.
    while (run.secondsLeft <= 0.0f) {
        const float carried = run.secondsLeft;
        if (++run.segment >= run.pattern.m_Durations.size()) {
            if (!run.repeat) {
                // The reset destroys what `run` refers to, so nothing may use it afterwards.
                m_pattern.reset();
                return;
            }
            run.segment = 0;
        }
        StartSegment(run);
        // StartSegment overwrites secondsLeft, so the overshoot is added after it.
        run.secondsLeft += carried;
    }
}

}  // namespace Engine
