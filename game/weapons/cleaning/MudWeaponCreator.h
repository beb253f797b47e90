#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "game/weapons/cleaning/DirtyWeapon.h"

namespace Tarnel::Game {

// Lays out a mud stretch's dirty weapons from a stored list of (kind, position) when the level is
// built. Designers place weapons by hand and run SaveWeapons to store the list.
class MudWeaponCreator : public Engine::Component {
public:
    struct WeaponsData {
        std::int32_t m_Index = 0;    // into m_AllWeaponsPrefab, numbered as GetIndex numbers the ids
        glm::vec3 m_Position{0.0f};  // local to the creator
        BOOST_DESCRIBE_CLASS(WeaponsData, (), (m_Index, m_Position), (), ())
    };

    // The index of an id that is not in the table.
    static constexpr std::int32_t kUnknownIndex = 99;

    std::vector<Engine::TemplateRef> m_AllWeaponsPrefab;    // dirty-weapon templates in index order
    std::vector<Engine::Handle<DirtyWeapon>> m_OldWeapons;  // placed by hand, read by SaveWeapons
    std::vector<WeaponsData> m_WeapontIndexData;

    // The index of a dirty weapon's id ("DirtyWeapon_Knife" 0 ... "DirtyWeapon_RocketLauncher" 16).
    static std::int32_t GetIndex(const std::string& id);
    // Designer tool: stores the hand-placed weapons' kinds and local positions, in order.
    void SaveWeapons();

    void OnCreated() override;

    BOOST_DESCRIBE_CLASS(MudWeaponCreator, (Engine::Component),
                         (m_AllWeaponsPrefab, m_OldWeapons, m_WeapontIndexData), (), ())
};

}  // namespace Tarnel::Game
