/*
 * Hits only advance m_HitCounter, and OnFrame eases the mesh container down towards the depth that
 * count asks for, so the sinking is spread over the frames after a hit. The texture tiling, the
 * mesh stretch and the hat height all follow m_HitCount.
 */
#include "game/obstacles/kinds/TowerObstacle.h"

#include <algorithm>

#include "engine/loop/Runtime.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::TowerObstacle)

namespace Tarnel::RunnerGenerator {

void TowerObstacle::RefreshElements() {
    if (!m_Cylinder || !m_Cylinder->Material()) return;
    Engine::Material& material = *m_Cylinder->Material();
    material.SetMainTextureTiling({material.MainTextureTiling().x, static_cast<float>(m_HitCount)});
}

void TowerObstacle::OnFrame() {
    if (!m_MeshContainer) return;
    Engine::Transform& container = m_MeshContainer->GetTransform();
    const glm::vec3 from = container.LocalPosition();
    const glm::vec3 to{from.x, -2.0f * static_cast<float>(m_HitCounter), from.z};
    // A frame of 0.02 s covers 0.14 of the remaining way; the clamp keeps a frame longer than 1/7
    // s from overshooting.
    const float t = std::clamp(Engine::Runtime::Get().GetTime().Delta() * 7.0f, 0.0f, 1.0f);
    container.SetLocalPosition(from + (to - from) * t);
}

void TowerObstacle::OnInteraction(Engine::Collider& _collider) {
    Obstacle::OnInteraction(_collider);
    m_HitCounter += 1;
    if (m_HitCounter >= m_HitCount) BreakOnce();
}

void TowerObstacle::OnValidate() {
    if (m_ScaledMesh) {
        Engine::Transform& mesh = m_ScaledMesh->GetTransform();
        mesh.SetLocalScale({mesh.LocalScale().x, static_cast<float>(m_HitCount), mesh.LocalScale().z});
    }
    if (m_HatPlaceholder) {
        Engine::Transform& hat = m_HatPlaceholder->GetTransform();
        // HatHeight is virtual: 5 hits give 10 here with the default m_YOffset, but 12.5 in
        // TowerIncrementalObstacle.
        hat.SetLocalPosition({hat.LocalPosition().x, HatHeight(), hat.LocalPosition().z});
    }
}

}  // namespace Tarnel::RunnerGenerator
