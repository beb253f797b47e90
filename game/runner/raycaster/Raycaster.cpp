/*
 * Casts a line, sphere or box on the chosen schedule and turns the raw engine hits into records.
 * The three engine callbacks each test the update method, so for a given setting only one of them
 * casts. Cast runs the query for the shape, which fills the raw list or the single raw hit
 * depending on m_CastMultiple, and UpdateHitObjects then rebuilds the public results from that
 * same source.
 */
#include "game/runner/raycaster/Raycaster.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Plugins::Raycaster::Raycaster)

namespace Tarnel::Plugins::Raycaster {

void Raycaster::OnFrame() {
    if (m_UpdateMethod == UpdateMethod::EveryFrame) Cast();
    if (m_UpdateMethod == UpdateMethod::Manual) {
        // Tested before this frame's time is added, and the excess is dropped on reset. With a
        // step of 0.1 and frames of 0.04 the test sees 0, 0.04, 0.08 and 0.12, so the fourth frame
        // casts, and after that every third one.
        if (ManualUpdateTime >= m_UpdateTimeStep) {
            Cast();
            ManualUpdateTime = 0.0f;
        }
        ManualUpdateTime += GetWorld().GetTime().Delta();
    }
}

void Raycaster::OnPhysicsStep() {
    if (m_UpdateMethod == UpdateMethod::EveryPhysicsStep) Cast();
}

void Raycaster::OnAfterFrame() {
    if (m_UpdateMethod == UpdateMethod::AfterFrame) Cast();
}

void Raycaster::Cast() {
    switch (m_Type) {
        case Type::Sphere: CastSphere(); break;
        case Type::Box: CastBox(); break;
        default: CastRay(); break;
    }
    // Has to follow the query, since the records are built from the raw hits it has just stored.
    UpdateHitObjects();
}

void Raycaster::CastRay() {
    Engine::PhysicsWorld& physics = GetWorld().GetPhysics();
    const Engine::Transform& t = GetTransform();
    if (m_CastMultiple)
        HitObjects = physics.RaycastAll(t.Position(), t.Forward(), m_MaxDistance, m_HitLayers);
    else
        HitObj = physics.Raycast(t.Position(), t.Forward(), m_MaxDistance, m_HitLayers);
}

void Raycaster::CastSphere() {
    Engine::PhysicsWorld& physics = GetWorld().GetPhysics();
    const Engine::Transform& t = GetTransform();
    const float radius = m_SphereCastSettings.m_Radius;
    if (m_CastMultiple)
        HitObjects = physics.SphereCastAll(t.Position(), radius, t.Forward(), m_MaxDistance, m_HitLayers);
    else
        HitObj = physics.SphereCast(t.Position(), radius, t.Forward(), m_MaxDistance, m_HitLayers);
}

void Raycaster::CastBox() {
    Engine::PhysicsWorld& physics = GetWorld().GetPhysics();
    const Engine::Transform& t = GetTransform();
    // The query takes half sizes, so a box of full size 1 passes 0.5 on each axis.
    const glm::vec3 halfExtents = m_BoxCastSettings.m_Extens * 0.5f;
    // The first component is w, which makes this the identity rotation.
    const glm::quat unrotated{1.0f, 0.0f, 0.0f, 0.0f};
    if (m_CastMultiple)
        HitObjects = physics.BoxCastAll(t.Position(), halfExtents, t.Forward(), unrotated, m_MaxDistance, m_HitLayers);
    else
        HitObj = physics.BoxCast(t.Position(), halfExtents, t.Forward(), unrotated, m_MaxDistance, m_HitLayers);
}

void Raycaster::UpdateHitObjects() {
    if (m_CastMultiple) {
        m_HitObjects.clear();
        for (const Engine::RaycastHit& hit : HitObjects) m_HitObjects.push_back(ToHitObject(hit));
        // The first record doubles as the single result, so readers of m_HitObject are served in
        // both modes.
        m_HitObject = m_HitObjects.empty() ? std::nullopt : std::optional<HitObject>(m_HitObjects.front());
        return;
    }
    // A hit whose tag is not listed leaves the result empty, just as a miss does.
    m_HitObject = HitObj && HasHitTag(*HitObj) ? std::optional<HitObject>(ToHitObject(*HitObj)) : std::nullopt;
}

// The hit must carry a collider, as its scene object is read without a check.
Raycaster::HitObject Raycaster::ToHitObject(const Engine::RaycastHit& hit) {
    return HitObject{Engine::Handle<Engine::SceneObject>(hit.collider->GetSceneObject()), hit.point, hit.distance};
}

// Needs an exact match with one of the listed tags; an empty list matches nothing.
bool Raycaster::HasHitTag(const Engine::RaycastHit& hit) const {
    const std::string& tag = hit.collider->GetSceneObject().Tag();
    return std::find(m_HitTags.begin(), m_HitTags.end(), tag) != m_HitTags.end();
}

}  // namespace Tarnel::Plugins::Raycaster
