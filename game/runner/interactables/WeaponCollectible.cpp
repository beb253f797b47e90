#include "game/runner/interactables/WeaponCollectible.h"

#include <algorithm>

#include "engine/reflect/Registration.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/skins/SkinController.h"

ENGINE_REGISTER_COMPONENT(WeaponCollectible)

void WeaponCollectible::OnStart() {
    auto* skins = Tarnel::Game::Controller::SkinController::Instance();
    auto* player = Tarnel::Data::Local::PlayerData::Instance();
    auto* remote = Tarnel::Data::Remote::RemoteVariables::Instance();
    if (!m_WeaponRenderer || !skins || !player || !remote) return;
    const std::vector<std::int32_t>& skinList = remote->m_Parameters.m_SkinList;
    const auto index = static_cast<std::size_t>(std::max(player->m_Data.m_SkinIndexData, 0));
    if (index >= skinList.size()) return;
    if (Engine::Material* material = skins->GetSkinMaterial(skinList[index]))
        m_WeaponRenderer->SetSharedMaterial(material);
}

void WeaponCollectible::OnInteraction(Engine::Collider& _collider) {
    Collectible::OnInteraction(_collider);
    if (!m_WeaponData) return;  // stays on the track
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (runner && runner->m_WeaponController2) runner->m_WeaponController2->WeaponAdd(m_WeaponData.Get());
    GetSceneObject().SetActive(false);
}
