/*
 * Carries a bullet from its spawn to its hit. The start creates the effects and gathers the
 * components that each physics step uses to turn the bullet along its velocity and cast ahead. A
 * hit goes first to DeliverHit and then to Impact, which sets the bullet at the surface, leaves
 * the effects and destroys it. The rigid body does the moving; without one the step does nothing.
 */
#include "game/weapons/VektoProjectileScript.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/obstacles/gates/IncrementalGate.h"
#include "game/runner/Runner.h"
#include "game/runner/interactables/Interactable.h"
#include "game/weapons/IDamagable.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(VektoProjectileScript)

namespace {

// The damage the multi-weapon controller deals now; bullets carry no statistics of their own.
int CurrentDamage() {
    const auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (!runner || !runner->m_WeaponController2) return 0;
    // Read at the moment of the hit, so a change of damage during the flight counts. The fraction
    // is cut off: 2.9 deals 2.
    return static_cast<int>(runner->m_WeaponController2->m_ShootData.m_Damage);
}

}  // namespace

void VektoProjectileScript::OnStart() {
    Engine::Transform& self = GetTransform();
    if (projectileParticle.IsSet())
        m_projectileParticle =
            Engine::Instantiate(GetWorld(), projectileParticle, self.Position(), self.Rotation(), &self);
    if (muzzleParticle.IsSet())
        if (Engine::SceneObject* muzzle =
                Engine::Instantiate(GetWorld(), muzzleParticle, self.Position(), self.Rotation()))
            GetSceneObject().GetWorld().Destroy(*muzzle, 1.5f);
    m_Rb = GetSceneObject().GetComponent<Engine::RigidBody>();
    m_Collider = GetSceneObject().GetComponent<Engine::SphereCollider>();
    trails.clear();
    // Gathered after the flying effect became a child, so that its emitters are found too.
    for (Engine::ParticleEmitter* trail : GetSceneObject().GetComponentsInChildren<Engine::ParticleEmitter>())
        trails.emplace_back(trail);
    m_Radius = m_Collider ? m_Collider->m_Radius : colliderRadius;
}

void VektoProjectileScript::OnPhysicsStep() {
    const Engine::RigidBody* body = m_Rb.Get();
    if (!body) return;
    Engine::World& world = GetWorld();
    Engine::Transform& self = GetTransform();
    const float step = world.GetTime().FixedDelta();
    const glm::vec3 velocity = body->Velocity();
    const float speed = glm::length(velocity);
    // A body at rest gives no direction to look along. The rotation is compared too, so that a
    // turn made by something else is undone.
    if (speed != 0.0f && (velocity != m_facing || self.Rotation() != m_facingRotation)) {
        self.LookAt(self.Position() + velocity);
        m_facing = velocity;
        m_facingRotation = self.Rotation();
    }

    glm::vec3 direction = velocity;
    float length = speed;
    // Gravity bends the direction by one step's worth: velocity (0, 0, 10), gravity (0, -10, 0)
    // and a step of 0.02 give (0, -0.2, 10). The cast length still comes from the speed alone,
    // here 0.2 units.
    if (body->m_UseGravity) {
        direction += world.GetPhysics().Gravity() * step;
        length = glm::length(direction);
    }
    // Too short a vector cannot be normalized, so it becomes a zero direction.
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);

    const auto hit =
        world.GetPhysics().SphereCast(m_path, self.Position(), m_Radius, direction, speed * step, m_ImpactLayers);
    if (!hit) return;
    DeliverHit(hit->collider->GetSceneObject());
    Impact(*hit);
}

// An interactable is told which collider touched it, so a bullet without a sphere collider skips
// that call but still works gates and deals damage.
void VektoProjectileScript::DeliverHit(Engine::SceneObject& hitObject) {
    // Each delivery is independent: an object carrying several of these gets each call, in order.
    if (auto* interactable = hitObject.GetComponent<Tarnel::RunnerGenerator::Interactable>(); interactable && m_Collider)
        interactable->OnInteraction(*m_Collider);
    if (auto* gate = hitObject.GetComponent<Tarnel::RunnerGenerator::IncrementalGate>()) gate->IncreaseValue();
    if (auto* damagable = hitObject.GetComponent<IDamagable>()) damagable->Damage(CurrentDamage());
}

void VektoProjectileScript::Impact(const Engine::RaycastHit& hit) {
    Engine::World& world = GetSceneObject().GetWorld();
    Engine::SceneObject& hitObject = hit.collider->GetSceneObject();
    // Moved before the effect is spawned, because the effect takes its position from the bullet.
    GetTransform().SetPosition(hit.point + hit.normal * collideOffset);

    if (hitObject.Layer() != kNoImpactEffectLayer && impactParticle.IsSet()) {
        const glm::quat towardNormal = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(hit.normal));
        if (Engine::SceneObject* impact =
                Engine::Instantiate(GetWorld(), impactParticle, GetTransform().Position(), towardNormal,
                                    &hitObject.GetTransform()))
            world.Destroy(*impact, 3.5f);
    }
    // The first trail rides with the bullet; the others stay behind and fade.
    for (std::size_t i = 1; i < trails.size(); ++i) {
        Engine::ParticleEmitter* trail = trails[i].Get();
        if (!trail || trail->ObjectName().find("Trail") == std::string::npos) continue;
        // Detached first, since a child would go with the bullet when it is destroyed below.
        trail->GetTransform().SetParent(nullptr);
        world.Destroy(trail->GetSceneObject(), 2.0f);
    }
    if (m_projectileParticle) world.Destroy(*m_projectileParticle, 3.0f);
    world.Destroy(GetSceneObject());
}
