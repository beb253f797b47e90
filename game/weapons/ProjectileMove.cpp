/*
 * Moves the projectile by hand each frame and ends it at its first collision. The start spawns the
 * muzzle effect and the collision the hit effect; neither is made a child of the projectile, so
 * each gets a lifetime of its own, taken from its particles.
 */
#include "game/weapons/ProjectileMove.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(ProjectileMove)

namespace {

// An effect goes when its particle system has run once: the one on the effect, else on its first child.
void DestroyAfterItsParticles(Engine::SceneObject& effect) {
    const Engine::ParticleEmitter* particles = effect.GetComponent<Engine::ParticleEmitter>();
    if (!particles && !effect.GetTransform().Children().empty())
        particles = effect.GetTransform().Children().front()->Owner().GetComponent<Engine::ParticleEmitter>();
    // Without particles on either object the delay is 0, so the effect does not linger.
    effect.GetWorld().Destroy(effect, particles ? particles->m_Duration : 0.0f);
}

}  // namespace

void ProjectileMove::OnStart() {
    if (!muzzlePrefab.IsSet()) return;
    const Engine::Transform& self = GetTransform();
    Engine::SceneObject* muzzle =
        Engine::Instantiate(GetWorld(), muzzlePrefab, self.Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!muzzle) return;
    muzzle->GetTransform().LookAt(self.Position() + self.Forward());
    DestroyAfterItsParticles(*muzzle);
}

void ProjectileMove::OnFrame() {
    if (speed == 0.0f) {
        Engine::Log::Get().Info("No Speed");
        return;
    }
    Engine::Transform& self = GetTransform();
    self.SetPosition(self.Position() + self.Forward() * speed * Engine::Runtime::Get().GetTime().Delta());
}

void ProjectileMove::OnCollisionEnter(const Engine::Collision& collision) {
    // The first contact wins: further ones reported for the same projectile spawn no second
    // effect.
    if (m_hit) return;
    m_hit = true;
    speed = 0.0f;
    if (hitPrefab.IsSet() && !collision.contacts.empty()) {
        const Engine::ContactPoint& contact = collision.contacts.front();
        // Turns the effect's up axis onto the surface normal: on a floor with normal (0, 1, 0) it
        // stays unrotated, on an upright wall it tips by 90 degrees.
        const glm::quat towardNormal =
            glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(contact.normal));
        if (Engine::SceneObject* hit =
                Engine::Instantiate(GetWorld(), hitPrefab, contact.point, towardNormal))
            DestroyAfterItsParticles(*hit);
    }
    GetSceneObject().GetWorld().Destroy(GetSceneObject());
}
