#pragma once

#include <boost/describe/class.hpp>

#include "engine/data/TemplateRef.h"
#include "engine/object/Component.h"
#include "engine/physics/Collision.h"

// A projectile that flies straight ahead at a set speed, with a muzzle effect where it starts and a
// hit effect where it first collides; the collision ends it.
class ProjectileMove : public Engine::Component {
public:
    float speed = 0.0f;                // units a second along its forward axis
    float fireRate = 0.0f;             // a designer's note; the mover does not read it
    Engine::TemplateRef muzzlePrefab;  // may be unset
    Engine::TemplateRef hitPrefab;     // may be unset

    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    BOOST_DESCRIBE_CLASS(ProjectileMove, (Engine::Component), (speed, fireRate, muzzlePrefab, hitPrefab), (),
                         ())

private:
    bool m_hit = false;
};
