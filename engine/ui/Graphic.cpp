/*
 * Computes the drawn colour, fades the tint over frames and tests pointer hits. CrossFadeColor
 * owns the single fade routine: it stops the old one, then sets the tint or starts Fade, which
 * writes the tint once a frame.
 */
#include "engine/ui/Graphic.h"


#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::Rect() const { return GetSceneObject().GetComponent<RectTransform>(); }

Color Graphic::DrawColor() const {
    return {m_Color.r * m_tint.r, m_Color.g * m_tint.g, m_Color.b * m_tint.b, m_Color.a * m_tint.a};
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = m_tint.a;
    // Two live fades would both write m_tint; the new one starts from wherever the old one left
    // it.
    if (m_fade != 0) StopRoutine(m_fade);
    m_fade = 0;
    if (duration <= 0.0f || !GetSceneObject().ActiveInHierarchy()) {
        m_tint = target;
        return;
    }
    m_fade = StartRoutine(Fade(m_tint, target, duration, ignoreTimeScale));
}

// Colours are taken by value because the coroutine outlives the call that started it.
Routine Graphic::Fade(Color from, Color target, float duration, bool ignoreTimeScale) {
    const Time& time = GetWorld().GetTime();
    float elapsed = 0.0f;
    float t = 0.0f;
    while (t < 1.0f) {
        co_await NextFrame{};
        elapsed += ignoreTimeScale ? time.UnscaledDelta() : time.Delta();
        t = elapsed / duration;
        // Summed frame times fall a hair short: a 0.1 s fade ends on the fifth 0.02 s frame.
        if (t > 1.0f - 1e-5f) t = 1.0f;
        m_tint = Lerp(from, target, t);
    }
    // Marks the routine as finished, so the next cross-fade does not try to stop it.
    m_fade = 0;
}

bool Graphic::Raycast(glm::vec2 screenPoint) const {
    const RectTransform* rect = Rect();
    return rect && rect->LaidOutScreenRect().Contains(screenPoint);
}

}  // namespace Engine
