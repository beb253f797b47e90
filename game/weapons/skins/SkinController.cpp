#include "game/weapons/skins/SkinController.h"

#include <algorithm>

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::Controller::SkinController)

namespace Tarnel::Game::Controller {

Engine::Material* SkinController::GetSkinMaterial(std::int32_t index) const {
    if (m_Skins.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(m_Skins.size()) - 1;
    return m_Skins[static_cast<std::size_t>(std::clamp(index, 0, last))].m_Mat.Get();
}

}  // namespace Tarnel::Game::Controller
