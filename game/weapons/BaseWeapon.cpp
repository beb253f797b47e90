/*
 * Moves, aims, fires and dresses a carried weapon. Setup runs at start and settles the finish
 * aiming and the skin. After that, OnFrame draws the weapon towards its follow point during play,
 * and OnAfterFrame turns it to the target once the controller reports the finish. Controllers fire
 * it through Shoot, and m_isWeaponFall switches off both following and aiming.
 */
#include "game/weapons/BaseWeapon.h"

#include <algorithm>

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Registration.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/weapons/skins/SkinOwnership.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BaseWeapon)

namespace Tarnel::Game {

namespace {

using Managers::EventManager;

// RemoteVariables must already exist when a weapon is set up or asked for its follow speed, as the
// instance is used directly.
Data::Remote::Parameters& WeaponParameters() { return Data::Remote::RemoteVariables::Instance()->m_Parameters; }

constexpr float kBulletLife = 3.0f;

}  // namespace

float BaseWeapon::FollowSpeed() const { return WeaponParameters().m_WeaponFollowSpeed; }

void BaseWeapon::OnEnabled() {
    EventManager::Listen(m_subscriptions, Managers::EventNames::kGateTrigger, *this, &BaseWeapon::OnGateTrigger);
}

void BaseWeapon::OnStart() { Setup(); }

void BaseWeapon::Setup() {
    // Overwrites any m_isLookAt value set before start: the remote finish-swipe setting alone
    // decides it here.
    m_isLookAt = !WeaponParameters().m_isFinishSwipe;
    SetSkin();
}

// Both controllers' shot data come down to the spread, so the two overloads share one volley.
void BaseWeapon::Shoot(const WeaponController::ShootData& shootData) { Volley(shootData.m_Spread); }
void BaseWeapon::Shoot(const WeaponController2::ShootData& shootData) { Volley(shootData.m_Spread); }

void BaseWeapon::Volley(std::int32_t spread) {
    // Spread 3 uses m_Spreads[2] and its points 0 to 2. For spread 0 the index wraps to a huge
    // value, but the loop never runs and it goes unused.
    const auto level = static_cast<std::size_t>(spread - 1);
    for (std::int32_t i = 0; i < spread; ++i) {
        const Engine::SceneObject* point = nullptr;
        if (level < m_Spreads.size() && static_cast<std::size_t>(i) < m_Spreads[level].m_Points.size())
            point = m_Spreads[level].m_Points[static_cast<std::size_t>(i)].Get();
        if (!point) {
            // A missing point costs only its own bullet; the rest of the volley still fires.
            Engine::Log::Get().Error("Spread Point Not Found");
            continue;
        }
        const Engine::Transform& muzzle = point->GetTransform();
        Engine::SceneObject* bullet =
            Engine::Instantiate(GetWorld(), m_RefBullet, muzzle.Position(), muzzle.Rotation());
        if (!bullet) continue;
        if (auto* body = bullet->GetComponent<Engine::RigidBody>())
            body->AddForce(bullet->GetTransform().Forward() * m_BulletSpeed, Engine::ForceMode::Force);
        // The removal is scheduled at firing, so a bullet that hits nothing does not stay in the
        // world.
        bullet->GetWorld().Destroy(*bullet, kBulletLife);
    }
    // Plays once per volley, whatever the number of bullets that came out.
    if (m_ShootFeedbacks) m_ShootFeedbacks->Play();
}

void BaseWeapon::SetSkin() {
    Engine::Material* material = Controller::SkinOwnership::WornSkinMaterial();
    // With no worn material to apply, the renderers keep the ones they have.
    if (!material) return;
    for (const auto& renderer : m_Renderers)
        if (renderer) renderer->SetSharedMaterial(material);
}

void BaseWeapon::LookTarget() {
    if (m_Target && !m_isWeaponFall) GetTransform().LookAt(m_Target->GetTransform().Position());
}

void BaseWeapon::OnFrame() {
    if (!Managers::GameManager::IsPlaying()) return;
    if (m_isWeaponFall || !m_FollowPoint) return;
    Engine::Transform& self = GetTransform();
    // The share of the remaining gap to close this frame: a delta of 0.02 at speed 10 closes 0.2
    // of it. The clamp to 1 keeps a long frame from overshooting the follow point.
    const float t = std::clamp(Engine::Runtime::Get().GetTime().Delta() * FollowSpeed(), 0.0f, 1.0f);
    const glm::vec3 p = self.Position();
    self.SetPosition(p + (m_FollowPoint->GetTransform().Position() + m_FollowOffset - p) * t);
}

void BaseWeapon::OnAfterFrame() {
    // Aiming waits until after the frame's movement, so the weapon turns from where it now stands.
    if (m_isLookAt && m_WeaponController && m_WeaponController->m_isFinish) LookTarget();
}

}  // namespace Tarnel::Game
