/*
 * Shows the preview that matches the chosen skin index and, when taken, passes that index to the
 * level runner's weapon controller.
 */
#include "game/runner/interactables/SkinCollectible.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"

ENGINE_REGISTER_COMPONENT(SkinCollectible)

void SkinCollectible::OnValidate() {
    if (!m_WeaponContainer) return;
    const auto& previews = m_WeaponContainer->GetTransform().Children();
    // Child order is the skin index: with m_Skin = 2 the third child shows, and an index outside
    // the children hides them all.
    for (std::size_t i = 0; i < previews.size(); ++i)
        previews[i]->Owner().SetActive(static_cast<std::int32_t>(i) == m_Skin);
}

void SkinCollectible::OnInteraction(Engine::Collider& _collider) {
    Collectible::OnInteraction(_collider);
    auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
    if (runner && runner->m_WeaponController2) runner->m_WeaponController2->SetAllSkins(m_Skin);
}
