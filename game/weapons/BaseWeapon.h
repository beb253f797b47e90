#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/flow/events/EventParams.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponController2.h"

namespace Tarnel::Game {

// A carried weapon: it trails its spawn point, fires one volley of bullets from the muzzle points
// of the current spread when its controller shoots, turns to the target in the finish and wears
// the player's chosen skin. What tells one weapon from another is its template.
class BaseWeapon : public Engine::Component {
public:
    // The muzzle points of one spread level; entry k - 1 of m_Spreads serves spread k.
    struct Spread {
        std::int32_t m_Spread = 1;  // a label for the designer
        std::vector<Engine::Handle<Engine::SceneObject>> m_Points;
        BOOST_DESCRIBE_CLASS(Spread, (), (m_Spread, m_Points), (), ())
    };

    float m_BulletSpeed = 1000.0f;  // force given to each bullet along its forward axis
    glm::vec3 m_FollowOffset{0.0f};
    Engine::Handle<Engine::Collider> m_Collider;
    std::vector<Engine::Handle<Engine::Renderer>> m_Renderers;
    std::vector<Spread> m_Spreads;
    Engine::TemplateRef m_RefBullet;  // must carry a rigid body
    Engine::Handle<Engine::FeedbackSequence> m_ShootFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_GatePassFeedback;
    Engine::Handle<Engine::SceneObject> m_FollowPoint;
    Engine::Handle<Engine::SceneObject> m_Target;
    Engine::Handle<WeaponController2> m_WeaponController;
    bool m_isWeaponFall = false;
    bool m_isLookAt = false;

    // Shared by every weapon: it is the remote follow speed.
    float FollowSpeed() const;

    virtual void Setup();
    virtual void Shoot(const WeaponController::ShootData& shootData);
    virtual void Shoot(const WeaponController2::ShootData& shootData);
    virtual void SetSkin();
    void LookTarget();

    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    BOOST_DESCRIBE_CLASS(BaseWeapon, (Engine::Component),
                         (m_BulletSpeed, m_FollowOffset, m_Collider, m_Renderers, m_Spreads, m_RefBullet,
                          m_ShootFeedbacks, m_GatePassFeedback, m_FollowPoint, m_Target, m_WeaponController,
                          m_isWeaponFall, m_isLookAt),
                         (), ())

private:
    void Volley(std::int32_t spread);
    void OnGateTrigger(const Managers::EventParams*) {}
};

}  // namespace Tarnel::Game
