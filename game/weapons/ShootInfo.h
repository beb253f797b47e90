#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/ui/TextLabel.h"
#include "game/weapons/WeaponController2.h"

namespace Tarnel::Game {

// Shows the multi-weapon controller's damage, fire rate and range as whole numbers, every frame.
class ShootInfo : public Engine::Component {
public:
    Engine::Handle<WeaponController2> m_WeaponController2;
    Engine::Handle<Engine::TextLabel> m_DamageText;
    Engine::Handle<Engine::TextLabel> m_FireRateText;
    Engine::Handle<Engine::TextLabel> m_RangeText;

    // A statistic as shown: rounded to the nearest whole number, halves away from zero.
    static std::string Shown(float value);

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(ShootInfo, (Engine::Component),
                         (m_WeaponController2, m_DamageText, m_FireRateText, m_RangeText), (), ())
};

}  // namespace Tarnel::Game
