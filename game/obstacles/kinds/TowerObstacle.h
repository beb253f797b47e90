#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "game/obstacles/Obstacle.h"

namespace Tarnel::RunnerGenerator {

// A tower of m_HitCount segments that sinks one segment per hit and breaks after the last.
class TowerObstacle : public Obstacle {
public:
    std::int32_t m_HitCount = 5;
    std::int32_t m_YOffset = 2;  // height of one segment, for the hat on top
    Engine::Handle<Engine::SceneObject> m_ScaledMesh;
    Engine::Handle<Engine::Renderer> m_Cylinder;
    Engine::Handle<Engine::SceneObject> m_MeshContainer;
    std::int32_t m_HitCounter = 0;

    void OnFrame() override;
    void OnInteraction(Engine::Collider& _collider) override;
    // The content tools' validation step: stretches the mesh and lifts the hat to the top.
    void OnValidate();

    BOOST_DESCRIBE_CLASS(TowerObstacle, (Obstacle),
                         (m_HitCount, m_YOffset, m_ScaledMesh, m_Cylinder, m_MeshContainer, m_HitCounter), (), ())

protected:
    void RefreshElements() override;
    virtual float HatHeight() const { return static_cast<float>(m_HitCount * m_YOffset); }
};

}  // namespace Tarnel::RunnerGenerator
