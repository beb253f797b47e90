/*
 * Copies the controller's live statistics to the labels each frame, so no change event is needed;
 * an unset label is skipped, and without a controller the labels are left as they are.
 */
#include "game/weapons/ShootInfo.h"

#include <cmath>
#include <string>

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::ShootInfo)

namespace Tarnel::Game {

std::string ShootInfo::Shown(float value) {
    return std::to_string(std::lround(value));
}

void ShootInfo::OnFrame() {
    if (!m_WeaponController2) return;
    const WeaponController2::ShootData& stats = m_WeaponController2->m_ShootData;
    if (m_DamageText) m_DamageText->SetText(Shown(stats.m_Damage));
    if (m_FireRateText) m_FireRateText->SetText(Shown(stats.m_FireRate));
    if (m_RangeText) m_RangeText->SetText(Shown(stats.m_Range));
}

}  // namespace Tarnel::Game
