#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace Engine {

class RectTransform;

// Something drawn in a user interface (an image, a text label). It has its own colour and a
// tint that button transitions cross-fade; it is drawn with colour times tint. A raycast
// target catches pointer events over its rectangle, and so hides what is below it.
class Graphic : public Component {
public:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;

    RectTransform* Rect() const;
    const Color& Tint() const { return m_tint; }
    Color DrawColor() const;

    // Fades the tint to `target` over `duration` seconds (at once for 0 or less), in real time
    // when ignoreTimeScale; without useAlpha the tint keeps its alpha.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);

    // Whether a pointer at this screen point lands on the graphic: inside its rectangle, as
    // last laid out.
    virtual bool Raycast(glm::vec2 screenPoint) const;

    BOOST_DESCRIBE_CLASS(Graphic, (Component), (m_Color, m_RaycastTarget), (), ())

private:
    Routine Fade(Color from, Color target, float duration, bool ignoreTimeScale);

    Color m_tint = Color::White();
    RoutineId m_fade = 0;
};

}  // namespace Engine
