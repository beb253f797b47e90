#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "game/boss/Bodies.h"
#include "game/boss/BossController.h"

namespace Tarnel::Game {

// The blob boss: every hit splashes, and its body parts burst one by one as its health drops
// below their thresholds.
class BossController_Blob : public BossController {
public:
    Engine::TemplateRef m_BloodExplosionParticle;
    std::vector<Bodies> m_Bodies;

    void Damage(std::int32_t _damage) override;
    void BossSpawn() override;

    BOOST_DESCRIBE_CLASS(BossController_Blob, (BossController), (m_BloodExplosionParticle, m_Bodies), (), ())
};

}  // namespace Tarnel::Game
