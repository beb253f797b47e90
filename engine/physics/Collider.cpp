/*
 * Ties a collider's lifetime to the physics world: enabling registers it, disabling or destruction
 * unregisters it, and field changes touch its record if it has one.
 */
#include "engine/physics/Collider.h"

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

Collider::~Collider() {
    // Unregistering resets m_physics to null, so a collider already disabled is not removed a
    // second time here.
    if (m_physics) m_physics->Unregister(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        for (RigidBody* body : t->Owner().GetComponents<RigidBody>())
            if (body->IsActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::FieldsChanged() {
    if (m_record) m_record->Touch();
}

glm::vec3 Collider::WorldCenter() const { return GetTransform().TransformPoint(m_Center); }

void Collider::OnEnabled() { GetWorld().GetPhysics().Register(*this); }

void Collider::OnDisabled() {
    if (m_physics) m_physics->Unregister(*this);
}

}  // namespace Engine
