#include "engine/time/Time.h"

namespace Engine {

void Time::Advance(float realSeconds) {
    m_unscaledDelta = realSeconds;
    m_delta = realSeconds * m_timeScale;
    m_realTime += realSeconds;
    m_gameTime += m_delta;
    ++m_frameCount;
}

int Time::TakeFixedSteps() {
    int steps = 0;
    // A small tolerance so that a frame of exactly one step is not lost to rounding.
    while (m_fixedTime + kFixedStep <= m_gameTime + 1e-9 && steps < kMaxStepsPerFrame) {
        m_fixedTime += kFixedStep;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame && m_fixedTime + kFixedStep <= m_gameTime) m_fixedTime = m_gameTime;
    return steps;
}

}  // namespace Engine
