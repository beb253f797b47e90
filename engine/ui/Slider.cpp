/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill rectangle. The public
 * setters all end in Store, which clamps the value, moves the fill and only then raises the
 * notification, so listeners find the slider already up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Registration.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Engine::Slider)

namespace Engine {

float Slider::Clamped(float value) const {
    // Clamp first, then round, so that a whole-number slider never leaves its range through
    // rounding of a fractional limit.
    float clamped = value < m_MinValue ? m_MinValue : (value > m_MaxValue ? m_MaxValue : value);
    if (m_WholeNumbers) clamped = std::nearbyint(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) { Store(Value(), value, notify); }

void Slider::Store(float previous, float value, bool notify) {
    m_Value = Clamped(value);
    UpdateFill();
    if (notify && m_Value != previous) m_onValueChanged.Raise(m_Value);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    const float span = m_MaxValue - m_MinValue;
    if (std::abs(span) < 1e-6f) return 0.0f;
    return std::clamp((Value() - m_MinValue) / span, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(share, 0.0f, 1.0f));
}

void Slider::SetRange(float min, float max) {
    // Read before the limits change: with value 8 in 0..10, SetRange(0, 5) stores 5 and notifies,
    // whereas reading it afterwards would give 5 and hide the change.
    const float previous = Value();
    m_MinValue = min;
    m_MaxValue = max;
    Store(previous, m_Value, true);
}

void Slider::UpdateFill() {
    RectTransform* fill = m_FillRect.Get();
    if (!fill) return;
    const float share = NormalizedValue();
    const int axis = m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    const bool reversed = m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    // At share 0.25, RightToLeft spans anchors 0.75 to 1 and LeftToRight 0 to 0.25; the other axis
    // keeps its anchors.
    fill->m_AnchorMin[axis] = reversed ? 1.0f - share : 0.0f;
    fill->m_AnchorMax[axis] = reversed ? 1.0f : share;
}

}  // namespace Engine
