/*
 * Dresses the lying weapon in the worn skin at start; when taken, it hands the weapon data to the
 * runner's weapon controller and switches its own object off.
 */
#include "game/runner/interactables/WeaponCollectible.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/skins/SkinOwnership.h"

ENGINE_REGISTER_COMPONENT(WeaponCollectible)

void WeaponCollectible::OnStart() {
    if (!m_WeaponRenderer) return;
    // Without a worn skin material the renderer keeps the one it has.
    if (Engine::Material* material = Tarnel::Game::Controller::SkinOwnership::WornSkinMaterial())
        m_WeaponRenderer->SetSharedMaterial(material);
}

void WeaponCollectible::OnInteraction(Engine::Collider& _collider) {
    Collectible::OnInteraction(_collider);
    if (!m_WeaponData) return;  // stays on the track
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (runner && runner->m_WeaponController2) runner->m_WeaponController2->WeaponAdd(m_WeaponData.Get());
    // Reached whether or not a runner was there to receive the weapon.
    GetSceneObject().SetActive(false);
}
