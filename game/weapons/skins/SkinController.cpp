/*
 * Looks up a skin's material or picture through one shared clamping helper, so that an empty table
 * is the only case without an entry.
 */
#include "game/weapons/skins/SkinController.h"

#include <algorithm>

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::Controller::SkinController)

namespace Tarnel::Game::Controller {

const SkinController::Skin* SkinController::Clamped(std::int32_t index) const {
    // Must come before the clamp: an empty table would make last -1, and std::clamp requires its
    // upper bound not to be below the lower.
    if (m_Skins.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(m_Skins.size()) - 1;
    return &m_Skins[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

Engine::Material* SkinController::GetSkinMaterial(std::int32_t index) const {
    const Skin* skin = Clamped(index);
    return skin ? skin->m_Mat.Get() : nullptr;
}

std::string SkinController::GetSkinIcon(std::int32_t index) const {
    const Skin* skin = Clamped(index);
    return skin ? skin->m_Icon : std::string();
}

}  // namespace Tarnel::Game::Controller
