/*
 * Turns the object each frame by a step scaled with the frame time, reusing the last quaternion
 * while the step is bitwise the same.
 */
#include "game/props/Rotate.h"

#include <cstring>

#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Rotate)

void Rotate::OnFrame() {
    Engine::Transform& transform = GetTransform();
    const glm::vec3 turn = eulerAngles * speed * GetWorld().GetTime().Delta();
    if (std::memcmp(&turn, &m_turn, sizeof turn) != 0) {
        m_turn = turn;
        m_turnRotation = Engine::Transform::FromEuler(turn);
    }
    // Multiplying on the right applies the turn about the object's own axes.
    transform.SetLocalRotation(transform.LocalRotation() * m_turnRotation);
}
