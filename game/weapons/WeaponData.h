#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"

namespace Tarnel::Game {

// One weapon the player can carry: its template and the ids remote data and popups know it by.
class WeaponData : public Engine::DataAsset {
public:
    std::string m_Id = "wd_";
    std::string m_RemoteId = "wd_";
    Engine::TemplateRef m_Prefab;  // carries a BaseWeapon
    std::vector<std::string> m_Sprites;  // slot-gate icons by gate position
    std::string m_FullSprite;            // the jackpot icon
    float m_MinEvolveValue = 0.0f;  // damage from which the single-weapon controller evolves to it

    BOOST_DESCRIBE_CLASS(WeaponData, (Engine::DataAsset),
                         (m_Id, m_RemoteId, m_Prefab, m_Sprites, m_FullSprite, m_MinEvolveValue), (), ())
};

}  // namespace Tarnel::Game
