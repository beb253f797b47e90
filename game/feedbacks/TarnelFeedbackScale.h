#pragma once

#include <boost/describe.hpp>

#include <glm/glm.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/feedback/Feedback.h"
#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"

namespace Tarnel::Feedbacks {

// Animates one object's local scale by per-axis curves, around a base scale (Absolute, Additive)
// or towards DestinationScale, and puts the scale back on reset.
class TarnelFeedbackScale : public Engine::Feedback {
public:
    enum class Modes { Absolute = 0, Additive = 1, ToDestination = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Modes, Absolute, Additive, ToDestination)
    enum class TimeScales { Scaled = 0, Unscaled = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(TimeScales, Scaled, Unscaled)

    Modes Mode = Modes::Absolute;
    TimeScales TimeScale = TimeScales::Scaled;
    Engine::Handle<Engine::SceneObject> AnimateScaleTarget;
    float AnimateScaleDuration = 0.2f;
    ENGINE_NOTE(TarnelFeedbackScale, AnimateScaleDuration, "before the time multiplier; 0 plays nothing", "s")
    float RemapCurveZero = 1.0f;
    ENGINE_NOTE(TarnelFeedbackScale, RemapCurveZero, "the scale curve value 0 maps to", "")
    float RemapCurveOne = 2.0f;
    ENGINE_NOTE(TarnelFeedbackScale, RemapCurveOne, "the scale curve value 1 maps to", "")
    float Offset = 0.0f;
    bool AnimateX = true;
    bool AnimateY = true;
    bool AnimateZ = true;
    Engine::AnimationCurve AnimateScaleX = DefaultCurve();
    Engine::AnimationCurve AnimateScaleY = DefaultCurve();
    Engine::AnimationCurve AnimateScaleZ = DefaultCurve();
    bool AllowAdditivePlays = false;
    glm::vec3 DestinationScale{0.5f};
    glm::vec3 InitialScale{1.0f};
    ENGINE_STATE(TarnelFeedbackScale, InitialScale, "the scale when initialised or when an animation began")
    glm::vec3 NewScale{1.0f};
    ENGINE_STATE(TarnelFeedbackScale, NewScale, "the scale this frame")

    float Duration() const override { return ApplyTimeMultiplier(AnimateScaleDuration); }

    BOOST_DESCRIBE_CLASS(TarnelFeedbackScale, (Engine::Feedback),
                         (Mode, TimeScale, AnimateScaleTarget, AnimateScaleDuration, RemapCurveZero, RemapCurveOne,
                          Offset, AnimateX, AnimateY, AnimateZ, AnimateScaleX, AnimateScaleY, AnimateScaleZ,
                          AllowAdditivePlays, DestinationScale, InitialScale, NewScale),
                         (), ())

protected:
    void OnInitialise(Engine::SceneObject& owner) override;
    void OnPlay(const glm::vec3& position, float intensity) override;
    void OnReset() override;
    void OnDisable() override { m_routine = 0; }

private:
    static Engine::AnimationCurve DefaultCurve() {
        return {{0.0f, 0.0f, 5.0f, 5.0f}, {0.3f, 1.5f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.1f, -2.1f}};
    }
    // Curves around the base scale (zero and one are the curve's remapped ends), or towards
    // DestinationScale in that mode.
    Engine::Routine Animation(float zero, float one);
    // Each animated axis of `scale` from `value(axis, progress)`; the others keep the target's.
    template <class Value>
    void Apply(Engine::SceneObject& target, float progress, Value&& value);
    float Delta() const;
    bool Running() const { return m_routine != 0 && IsRunning(m_routine); }

    StepRoutine m_routine = 0;  // the stored curve animation
};

}  // namespace Tarnel::Feedbacks
