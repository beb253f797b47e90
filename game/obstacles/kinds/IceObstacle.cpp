/*
 * ScaledHealth sets up the health at refresh, then each hit subtracts m_DecreaseValue, drops the
 * pieces whose threshold is reached and breaks the block at zero. The m_isCrash flags last between
 * hits, so a piece falls only once.
 */
#include "game/obstacles/kinds/IceObstacle.h"

#include "engine/object/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Registration.h"
#include "game/obstacles/ScaledHealth.h"
#include "game/obstacles/kinds/FallingPieces.h"
#include "game/runner/interactables/LevelRunner.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::IceObstacle)

namespace Tarnel::RunnerGenerator {

void IceObstacle::RefreshElements() {
    if (!m_isFinishObstacle) ScaledHealth::Refill(*this);
}

void IceObstacle::OnInteraction(Engine::Collider& _collider) {
    Obstacle::OnInteraction(_collider);
    m_Health -= m_DecreaseValue;
    // Pieces are dropped before the break, so those of the last hit can leave the block before it
    // may hide.
    DropPieces();
    if (m_Health <= 0) BreakOnce();
}

void IceObstacle::DropPieces() {
    const float side = FallingPieces::Side();
    for (IcePiece& piece : m_IcePieces) {
        if (piece.m_isCrash || !FallingPieces::ShouldFall(m_Health, m_MaxHealth, piece.m_Percent)) continue;
        // Marked before the handle is checked, so a piece without an object is not tried again.
        piece.m_isCrash = true;
        Engine::SceneObject* object = piece.m_Piece.Get();
        if (!object) continue;
        if (auto* body = object->GetComponent<Engine::RigidBody>()) {
            // A kinematic body ignores forces, so this comes before the push.
            body->m_IsKinematic = false;
            body->AddForce(FallingPieces::Impulse(side), Engine::ForceMode::Impulse);
            body->AddTorque({side * 350.0f, 350.0f, 0.0f}, Engine::ForceMode::Impulse);
        }
        // Fallen pieces leave the block (which may hide) but not the level.
        if (Engine::Transform* level = LevelTransform()) object->GetTransform().SetParent(level);
        object->GetWorld().Destroy(*object, 5.0f);
    }
}

}  // namespace Tarnel::RunnerGenerator
