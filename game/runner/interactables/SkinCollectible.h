#pragma once

#include <cstdint>

#include "game/runner/interactables/Collectible.h"

// A weapon skin lying on the track: taken, the carried weapons change skin.
class SkinCollectible : public Tarnel::RunnerGenerator::Collectible {
public:
    std::int32_t m_Skin = 0;
    Engine::Handle<Engine::SceneObject> m_WeaponContainer;  // its children are the skin previews

    // The content tools' validation step: only the preview of m_Skin shows.
    void OnValidate();
    void OnInteraction(Engine::Collider& _collider) override;

    BOOST_DESCRIBE_CLASS(SkinCollectible, (Tarnel::RunnerGenerator::Collectible), (m_Skin, m_WeaponContainer), (), ())
};
