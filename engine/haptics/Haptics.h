#pragma once

#include <boost/describe.hpp>
#include <vector>

namespace Engine {

// The preset vibrations a designer picks by name.
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };
BOOST_DESCRIBE_ENUM(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                    RigidImpact, SoftImpact)

// A vibration played segment by segment: segment i lasts m_Durations[i] seconds with the two
// motors at m_LowAmplitudes[i] and m_HighAmplitudes[i] (0..1; a missing amplitude is 0).
struct HapticPattern {
    std::vector<float> m_Durations;
    std::vector<float> m_LowAmplitudes;
    std::vector<float> m_HighAmplitudes;
    bool Empty() const { return m_Durations.empty(); }
};
BOOST_DESCRIBE_STRUCT(HapticPattern, (), (m_Durations, m_LowAmplitudes, m_HighAmplitudes))

// The vibration device. Intensity and sharpness are 0..1 (sharpness: how much of the vibration
// is the fast, light motor rather than the slow, heavy one). `allowRumble` is the designer's
// permission to shake a game controller; `controllerId` picks one (-1: every one plugged in).
// A continuous vibration runs until its seconds are over, it is stopped, or another starts.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Preset(HapticType type, bool allowRumble, int controllerId) = 0;
    virtual void Transient(float intensity, float sharpness, bool allowRumble, int controllerId) = 0;
    virtual void StartContinuous(float intensity, float sharpness, float seconds, bool allowRumble,
                                 int controllerId) = 0;
    virtual void UpdateContinuous(float intensity, float sharpness) = 0;
    virtual void StopContinuous() = 0;
    virtual void Pattern(const HapticPattern& pattern, bool repeat, bool allowRumble, int controllerId) = 0;
    // Real time goes on: continuous vibrations and patterns move to their next step.
    virtual void Advance(float /*realSeconds*/) {}
};

}  // namespace Engine
