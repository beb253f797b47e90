#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "game/boss/BossController.h"
#include "game/boss/ShieldPercent.h"

namespace Tarnel::Game {

// The shielded boss: each time its health crosses a threshold it raises its shield for
// m_ShieldTime seconds, standing still and taking no damage; hits on the shield show a "miss"
// marker, at most about once a second.
class BossController_Shield : public BossController {
public:
    bool m_isShieldOpen = false;
    std::vector<ShieldPercent> m_PercentList;
    Engine::TemplateRef m_MissUI;
    Engine::Handle<Engine::SceneObject> m_MissPoint;
    float m_ShieldTime = 3.0f;  // seconds the shield stays up
    bool m_isMissUICreatable = true;
    float m_timer = 0.0f;

    // Appends the first `count` thresholds of the level's boss entry.
    void SetPercent(std::int32_t count);

    void OnFrame() override;
    void Damage(std::int32_t _damage) override;

    BOOST_DESCRIBE_CLASS(BossController_Shield, (BossController),
                         (m_isShieldOpen, m_PercentList, m_MissUI, m_MissPoint, m_ShieldTime, m_isMissUICreatable,
                          m_timer),
                         (), ())

private:
    Engine::Routine Shield(bool raise, float time);
};

}  // namespace Tarnel::Game
