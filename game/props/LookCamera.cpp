/*
 * Turns the object away from the main camera each frame, looking the camera up anew so that a
 * replaced one is followed; without a game manager or camera the rotation stays as it was.
 */
#include "game/props/LookCamera.h"

#include <glm/gtx/norm.hpp>

#include "engine/object/Transform.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "game/flow/game/GameManager.h"

ENGINE_REGISTER_COMPONENT(LookCamera)

void LookCamera::OnFrame() {
    const auto* game = Tarnel::Managers::GameManager::Instance();
    const Engine::Camera* camera = game ? game->m_MainCam.Get() : nullptr;
    if (!camera) return;
    Engine::Transform& transform = GetTransform();
    const glm::vec3 away = transform.Position() - camera->GetTransform().Position();
    // The camera inside the object gives no direction to face.
    if (glm::length2(away) < 1e-10f) return;
    // The target lies beyond the object: with the camera at x 2 and the object at 5, it looks at
    // 8.
    transform.LookAt(transform.Position() + away);
}
