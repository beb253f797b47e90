#include "game/props/Rotate.h"

#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Rotate)

void Rotate::OnFrame() {
    Engine::Transform& transform = GetTransform();
    const glm::vec3 turn = eulerAngles * speed * GetWorld().GetTime().Delta();
    transform.SetLocalRotation(transform.LocalRotation() * Engine::Transform::FromEuler(turn));
}
