#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/TextLabel.h"

namespace Tarnel::Game {

// A floating income label ("+ 50$") that flies to a target, then credits its amount to the
// level's coins. The flight steps with the physics steps; its curves shape the path, the turn and
// the size on the way, and at the end of its progress the label sits on the target whatever the
// curves end on, so its coins always arrive.
class IncomeMoney : public Engine::Component {
public:
    float m_AnimSpeed = 1.0f;
    ENGINE_NOTE(IncomeMoney, m_AnimSpeed, "how fast the flight's progress runs from 0 to 1", "1/s")
    Engine::AnimationCurve m_PosCurveX = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve m_PosCurveY = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve m_PosCurveZ = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve m_ScaleCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve m_RotationCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    Engine::Handle<Engine::TextLabel> m_Text;
    std::int32_t m_Income = 0;
    ENGINE_STATE(IncomeMoney, m_Income, "the coins the label carries")

    static constexpr float kDestroyDelay = 0.15f;

    // Shows "+ <income>$" and starts the flight to the world point `target`.
    void Play(std::int32_t income, const glm::vec3& target);
    // Credits what the label carries unless it has already: for a flight cut short.
    void Credit();

    void OnPhysicsStep() override;

    BOOST_DESCRIBE_CLASS(IncomeMoney, (Engine::Component),
                         (m_AnimSpeed, m_PosCurveX, m_PosCurveY, m_PosCurveZ, m_ScaleCurve, m_RotationCurve, m_Text,
                          m_Income),
                         (), ())

private:
    bool m_flying = false;
    bool m_credited = false;
    float m_progress = 0.0f;
    glm::vec3 m_start{0.0f};
    glm::vec3 m_startAngles{0.0f};
    glm::vec3 m_startScale{1.0f};
    glm::vec3 m_target{0.0f};
};

}  // namespace Tarnel::Game
