/*
 * Stores a layout of mud weapons as pairs of weapon number and local position, and builds the
 * weapons from those pairs on creation. SaveWeapons turns each listed weapon's id into its
 * position in the id table, and OnCreated uses that same number to pick a template from
 * m_AllWeaponsPrefab. The template list must therefore follow the table's order, or a saved entry
 * brings back a different weapon.
 */
#include "game/weapons/cleaning/MudWeaponCreator.h"

#include <array>
#include <string_view>

#include "engine/data/Instantiate.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::MudWeaponCreator)

namespace Tarnel::Game {

namespace {
// Position = index. Stored level data refers to these numbers, so the order never changes.
constexpr std::array<std::string_view, 17> kIds{"DirtyWeapon_Knife",
                                                "DirtyWeapon_Pistol",
                                                "DirtyWeapon_Crossbow",
                                                "DirtyWeapon_Uzi",
                                                "DirtyWeapon_Shotgun",
                                                "DirtyWeapon_Rifle",
                                                "DirtyWeapon_GrenadeLauncher",
                                                "DirtyWeapon_Sniper",
                                                "DirtyWeapon_Bazooka",
                                                "DirtyWeapon_Minigun",
                                                "DirtyWeapon_Nuke",
                                                "DirtyWeapon_Grenade",
                                                "DirtyWeapon_Hammer",
                                                "DirtyWeapon_Bow",
                                                "DirtyWeapon_Revolver",
                                                "DirtyWeapon_FlameThrower",
                                                "DirtyWeapon_RocketLauncher"};
}  // namespace

// Compares whole ids, case included: "DirtyWeapon_Uzi" gives 3, and an id outside the table gives
// kUnknownIndex.
std::int32_t MudWeaponCreator::GetIndex(const std::string& id) {
    for (std::size_t i = 0; i < kIds.size(); ++i)
        if (kIds[i] == id) return static_cast<std::int32_t>(i);
    return kUnknownIndex;
}

void MudWeaponCreator::SaveWeapons() {
    // Each save replaces the stored list, and empty handles are skipped. Positions are relative to
    // the weapon's parent, while OnCreated places them relative to this object, so the layout is
    // reproduced when that parent is this object.
    m_WeapontIndexData.clear();
    for (const auto& weapon : m_OldWeapons)
        if (weapon)
            m_WeapontIndexData.push_back({GetIndex(weapon->m_Id), weapon->GetTransform().LocalPosition()});
}

void MudWeaponCreator::OnCreated() {
    Engine::Transform& own = GetTransform();
    for (std::size_t i = 0; i < m_WeapontIndexData.size(); ++i) {
        const WeaponsData& entry = m_WeapontIndexData[i];
        const auto index = static_cast<std::size_t>(entry.m_Index);
        // The sign is tested before the cast value is used, as a negative number becomes huge in
        // size_t. With 17 templates the valid numbers are 0 to 16. An unusable entry is logged and
        // skipped, and the rest are still placed.
        if (entry.m_Index < 0 || index >= m_AllWeaponsPrefab.size() || !m_AllWeaponsPrefab[index].IsSet()) {
            Engine::Log::Get().Error("MudWeaponCreator '" + GetSceneObject().Name() +
                                     "': m_WeapontIndexData[" + std::to_string(i) + "] names weapon " +
                                     std::to_string(entry.m_Index) + ", which m_AllWeaponsPrefab (" +
                                     std::to_string(m_AllWeaponsPrefab.size()) +
                                     " entries) does not hold; it is not placed");
            continue;
        }
        if (Engine::SceneObject* weapon = Engine::Instantiate(GetWorld(), m_AllWeaponsPrefab[index], &own))
            weapon->GetTransform().SetLocalPosition(entry.m_Position);
    }
}

}  // namespace Tarnel::Game
