#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/Finger.h"
#include "game/runner/movement/BaseMovementSystem.h"

namespace Tarnel::RunnerGenerator {

// Steering: the first finger's sideways drag moves a target offset between two limits, and the
// movement container closes 90 % of the distance to it each frame; optionally the character leans
// toward the drag.
class HorizontalMovementSystem : public BaseMovementSystem {
public:
    float m_HorizontalMoveSpeed = 1.0f;  // drag sensitivity, from the remote parameters at start
    glm::vec2 m_HorizontalLimits{-4.0f, 4.0f};  // x leftmost, y rightmost local offset
    bool m_RotateActive = false;
    float m_RotateSpeed = 10.0f;
    float m_MaxRotateAngle = 20.0f;  // degrees
    float HorizontalPos = 0.0f;      // target local x of the movement container
    float RotationY = 0.0f;          // last sideways drag while leaning; 0 when no finger moves

    void OnStart() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnGesture(const std::vector<Engine::Finger>& fingers);
    void OnFingerUp(const Engine::Finger& finger);
    void Move();
    void Rotate();

    BOOST_DESCRIBE_CLASS(HorizontalMovementSystem, (BaseMovementSystem),
                         (m_HorizontalMoveSpeed, m_HorizontalLimits, m_RotateActive, m_RotateSpeed, m_MaxRotateAngle,
                          HorizontalPos, RotationY),
                         (), ())

private:
};

}  // namespace Tarnel::RunnerGenerator
