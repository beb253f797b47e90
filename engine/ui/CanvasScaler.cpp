/*
 * Turns a screen size and the scaler's settings into one factor. ScaleFor compares the inputs with
 * those of its last call and goes to Work only when they differ.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::CanvasScaler)

namespace Engine {

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
    // Holds every input that Work reads; a new setting must join it, or a change to that setting
    // would return the old answer.
    const Asked asked{screenSize, m_UiScaleMode, m_ScaleFactor, m_ReferenceResolution, m_ScreenMatchMode,
                      m_MatchWidthOrHeight};
    if (m_asked != asked) {
        m_answer = Work(screenSize);
        m_asked = asked;
    }
    return m_answer;
}

float CanvasScaler::Work(glm::vec2 screenSize) const {
    if (m_UiScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor > 0.0f ? m_ScaleFactor : 1.0f;
    if (m_ReferenceResolution.x <= 0.0f || m_ReferenceResolution.y <= 0.0f) return 1.0f;
    const glm::vec2 ratio = screenSize / m_ReferenceResolution;
    switch (m_ScreenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space makes a match of 0.5 treat doubling one side and halving the
    // other alike.
    const float match = std::clamp(m_MatchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(ratio.x);
    const float logHeight = std::log2(ratio.y);
    // A 1600x600 screen against 800x600 gives logs 1 and 0; a match of 0.5 yields 2^0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace Engine
