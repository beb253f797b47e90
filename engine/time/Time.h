#pragma once

#include <cstdint>

namespace Engine {

// The clocks of the frame loop. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    double GameTime() const { return m_gameTime; }
    double RealTime() const { return m_realTime; }
    float Delta() const { return m_delta; }
    float UnscaledDelta() const { return m_unscaledDelta; }
    float FixedDelta() const { return kFixedStep; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }
    std::uint64_t FrameCount() const { return m_frameCount; }
    // Game time at the physics step now running (advances by the fixed step).
    double FixedTime() const { return m_fixedTime; }

    // Starts a frame that lasted `realSeconds` of real time.
    void Advance(float realSeconds);
    // How many physics steps are due this frame; consumes them.
    int TakeFixedSteps();

private:
    static constexpr int kMaxStepsPerFrame = 8;  // keeps a long stall from snowballing
    double m_gameTime = 0.0;
    double m_realTime = 0.0;
    double m_fixedTime = 0.0;
    float m_delta = 0.0f;
    float m_unscaledDelta = 0.0f;
    float m_timeScale = 1.0f;
    std::uint64_t m_frameCount = 0;
};

}  // namespace Engine
