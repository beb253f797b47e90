#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"
#include "game/runner/interactables/Collectible.h"
#include "game/weapons/WeaponData.h"

// An extra weapon lying on the track: taken, it joins the carried weapons at a free spawn point.
class WeaponCollectible : public Tarnel::RunnerGenerator::Collectible {
public:
    bool m_isDynamic = false;
    std::int32_t m_UpperWeaponLevel = 0;
    Engine::Handle<Tarnel::Game::WeaponData> m_WeaponData;
    Engine::Handle<Engine::Renderer> m_WeaponRenderer;
    Engine::Handle<Engine::SceneObject> m_WeaponContainer;

    // Shows the weapon in the skin the player has chosen.
    void OnStart() override;
    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(WeaponCollectible, (Tarnel::RunnerGenerator::Collectible),
                         (m_isDynamic, m_UpperWeaponLevel, m_WeaponData, m_WeaponRenderer, m_WeaponContainer), (), ())
};
