#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/ui/Image.h"

namespace Tarnel::Core::UI {

// A bar whose value is the fill amount (0..1) of a filled image, set at once or eased towards.
class CoreSlider : public Engine::Component {
public:
    Engine::Handle<Engine::Image> m_Fill;

    // Sets the fill without stopping a running animation, which keeps moving towards its own target.
    void SetValue(float _amount);
    // Eases the fill to _amount over _duration seconds, each frame covering the share
    // elapsed / duration of what is left, so the first frame stays put and the bar slows towards
    // the end; a new call restarts from the fill reached. A duration of 0 or less sets it at once.
    void SetValueLerp(float _amount, float _duration);
    float Value() const;

    BOOST_DESCRIBE_CLASS(CoreSlider, (Engine::Component), (m_Fill), (), ())

private:
    Engine::Routine Lerp(float amount, float duration);

    Engine::RoutineId m_lerpRoutine = 0;
};

}  // namespace Tarnel::Core::UI
