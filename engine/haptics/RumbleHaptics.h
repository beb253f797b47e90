#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/haptics/Haptics.h"

struct _SDL_GameController;

namespace Engine {

// A desktop has no vibration motor of its own: vibrations shake the game controllers plugged in
// (SDL's rumble), when the designer allows rumble. Without a controller every request does
// nothing, and the log says so once. Controllers plugged in while the game runs are found at the
// next request.
class RumbleHaptics final : public Haptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;

    void Preset(HapticType type, bool allowRumble, int controllerId) override;
    void Transient(float intensity, float sharpness, bool allowRumble, int controllerId) override;
    void StartContinuous(float intensity, float sharpness, float seconds, bool allowRumble, int controllerId) override;
    void UpdateContinuous(float intensity, float sharpness) override;
    void StopContinuous() override;
    void Pattern(const HapticPattern& pattern, bool repeat, bool allowRumble, int controllerId) override;
    void Advance(float realSeconds) override;

private:
    struct Continuous {
        float secondsLeft;
        int controllerId;
    };
    struct PatternRun {
        HapticPattern pattern;
        bool repeat;
        int controllerId;
        std::size_t segment = 0;
        float secondsLeft = 0.0f;
    };
    // Both motors of the chosen controllers, for `seconds` (0 stops them).
    void Rumble(float low, float high, float seconds, int controllerId);
    void RumbleIntensity(float intensity, float sharpness, float seconds, int controllerId);
    void StartSegment(PatternRun& run);
    std::vector<_SDL_GameController*> Controllers(int controllerId);

    bool m_subsystem = false;
    bool m_toldNoController = false;
    std::vector<_SDL_GameController*> m_open;
    std::optional<Continuous> m_continuous;
    std::optional<PatternRun> m_pattern;
};

}  // namespace Engine
