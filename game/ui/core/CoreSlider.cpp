/*
 * Drives an image's fill as a slider, either at once or over time through a routine that reads the
 * fill back each frame.
 */
#include "game/ui/core/CoreSlider.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Core::UI::CoreSlider)

namespace Tarnel::Core::UI {

void CoreSlider::SetValue(float _amount) {
    if (Engine::Image* fill = m_Fill.Get()) fill->SetFillAmount(_amount);
}

float CoreSlider::Value() const {
    const Engine::Image* fill = m_Fill.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

void CoreSlider::SetValueLerp(float _amount, float _duration) {
    // Two running routines would both write the fill, so the earlier one gives way.
    if (m_lerpRoutine) StopRoutine(m_lerpRoutine);
    m_lerpRoutine = StartRoutine(Lerp(_amount, _duration));
}

Engine::Routine CoreSlider::Lerp(float amount, float duration) {
    float timer = 0.0f;
    while (timer < duration) {
        const float current = Value();
        // Closes a growing share of the gap that is left: halfway through, half of it.
        SetValue(current + std::clamp(timer / duration, 0.0f, 1.0f) * (amount - current));
        timer += Engine::Runtime::Get().GetTime().Delta();
        co_await Engine::NextFrame{};
    }
    // Lands exactly on the target; a duration of 0 skips straight to here.
    SetValue(amount);
}

}  // namespace Tarnel::Core::UI
