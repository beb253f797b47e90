#pragma once

#include <boost/describe/class.hpp>

#include "engine/camera/VirtualCamera.h"
#include "game/boss/BossController.h"

namespace Tarnel::Game {

// The bonus boss: it never walks, so only its death ends the fight, and the case opens under
// its own camera.
class BossController_Bonus : public BossController {
public:
    Engine::Handle<Engine::VirtualCamera> m_ChestCamBonus;
    Engine::Handle<Engine::FeedbackSequence> m_DamagedFeedback;

    void StartFight() override;
    void Damage(std::int32_t _damage) override;
    void ChestSpawn() override;


    BOOST_DESCRIBE_CLASS(BossController_Bonus, (BossController), (m_ChestCamBonus, m_DamagedFeedback), (), ())
};

}  // namespace Tarnel::Game
