#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/CastPath.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

// A bullet: it flies by physics and, each physics step, sphere-casts over the way it is about to
// travel; on a hit it hands the hit to what it struck, leaves an impact effect and vanishes.
class VektoProjectileScript : public Engine::Component {
public:
    // Objects on this layer take the hit without an impact effect.
    static constexpr int kNoImpactEffectLayer = 10;

    Engine::TemplateRef impactParticle;
    Engine::TemplateRef projectileParticle;  // the flying effect, made a child of the bullet at start
    Engine::TemplateRef muzzleParticle;      // may be unset
    float colliderRadius = 1.0f;             // cast radius when the bullet has no sphere collider
    float collideOffset = 0.15f;             // where the bullet stops in front of the hit surface
    Engine::LayerMask m_ImpactLayers = Engine::LayerMask::Everything();
    Engine::Handle<Engine::RigidBody> m_Rb;
    Engine::Handle<Engine::SphereCollider> m_Collider;
    std::vector<Engine::Handle<Engine::ParticleEmitter>> trails;
    float m_Radius = 0.0f;

    void OnStart() override;
    void OnPhysicsStep() override;

    BOOST_DESCRIBE_CLASS(VektoProjectileScript, (Engine::Component),
                         (impactParticle, projectileParticle, muzzleParticle, colliderRadius, collideOffset,
                          m_ImpactLayers),
                         (), ())

private:
    void DeliverHit(Engine::SceneObject& hitObject);
    void Impact(const Engine::RaycastHit& hit);

    Engine::Handle<Engine::SceneObject> m_projectileParticle;  // the live flying effect
    // The velocity it last turned along and the rotation that gave: a bullet flying straight
    // need not turn again.
    glm::vec3 m_facing{0.0f};
    glm::quat m_facingRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::CastPath m_path;  // what its casts meet along the way ahead
};
