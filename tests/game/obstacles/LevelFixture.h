#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/spline/SplineFollower.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/runner/Runner.h"
#include "game/runner/interactables/Interactable.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponController2.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace Testing {

// A level as gameplay sees it: the shipped data assets (with the "Damage" and "FireRate"
// upgrades at the given values), an event bus, the incremental manager, a level manager and
// the level's runner carrying both weapon controllers; the game is playing. Track objects are placed with Place<T>, their
// trigger filter admitting the runner's body ("Player") and weapons ("Weapon") on layer 8.
class LevelFixture {
public:
    static constexpr int kRunnerLayer = 8;

    explicit LevelFixture(float damageUpgrade = 1.0f, float fireRateUpgrade = 1.0f);

    TestWorld& World() { return *m_world; }
    const TempContent& Content() const { return m_content; }
    Tarnel::RunnerGenerator::Runner& Runner() { return *m_runner; }
    Tarnel::Game::WeaponController2::ShootData& Stats() { return m_runner->m_WeaponController2->m_ShootData; }
    Tarnel::Game::WeaponController::ShootData& SingleStats() { return m_runner->m_WeaponController->m_ShootData; }
    // The runner's body collider and one carried weapon's collider.
    Engine::Collider& Body() { return *m_body; }
    Engine::Collider& Weapon() { return *m_weapon; }
    // Stands for a projectile: projectiles call OnInteraction directly, with their own collider.
    Engine::Collider& Bullet() { return *m_bullet; }

    template <class T>
    T& Place(const std::string& name, std::vector<std::string> tags = {"Player", "Weapon"}) {
        Engine::SceneObject& object = World().Create(name);
        auto& trigger = object.AddComponent<Engine::BoxCollider>();
        trigger.m_IsTrigger = true;
        Engine::SceneObject& container = World().Create(name + " Container", &object.GetTransform());
        T& component = object.AddComponent<T>();
        component.m_Colliders = {Engine::Handle<Engine::Collider>(&trigger)};
        component.m_Container = &container;
        component.m_InteractionLayers = Engine::LayerMask::Of({kRunnerLayer});
        component.m_InteractionTags = std::move(tags);
        return component;
    }

    std::int64_t InGameCoins() const;
    // The coarse game state gameplay reads (the game manager itself stays idle).
    void SetState(Tarnel::Managers::GameManager::State state) { m_game->m_State = state; }

private:
    TempContent m_content;
    std::unique_ptr<TestWorld> m_world;
    Tarnel::Managers::GameManager* m_game = nullptr;
    Tarnel::RunnerGenerator::Runner* m_runner = nullptr;
    Engine::Collider* m_body = nullptr;
    Engine::Collider* m_weapon = nullptr;
    Engine::Collider* m_bullet = nullptr;
};

}  // namespace Testing
