#pragma once

#include <string>

#include "engine/object/World.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/game/GameManager.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace Testing {

// Content with the remote tuning, a weapon asset, a test gun and its bullet. The gun's third spread
// level lists only two muzzle points, as a broken template would.
class CombatContent : public TempContent {
public:
    explicit CombatContent(const std::string& parametersJson) {
        Write("Programming/Assets/RemoteVariables.json",
              R"({"type": "RemoteVariables", "fields": {"m_Parameters": )" + parametersJson + "}}");
        Write("Programming/Assets/Gun.json",
              R"({"type": "WeaponData", "fields": {"m_Id": "wd_gun", "m_Prefab": "Test/Gun"}})");
        Write("templates/Test/Bullet.json", R"({"name": "Bullet", "layer": 9, "components": [
            {"type": "VektoProjectileScript", "fields": {"m_ImpactLayers": {"m_Value": 4294966527}}},
            {"type": "RigidBody", "fields": {"m_UseGravity": false}},
            {"type": "SphereCollider", "fields": {"m_IsTrigger": true, "m_Radius": 0.1}}]})");
        Write("templates/Test/Gun.json", R"({"id": "gun", "name": "Gun", "tag": "Weapon", "layer": 8,
            "components": [{"type": "BaseWeapon", "fields": {"m_RefBullet": "Test/Bullet", "m_Spreads": [
                {"m_Spread": 1, "m_Points": ["a"]}, {"m_Spread": 2, "m_Points": ["a", "b"]},
                {"m_Spread": 3, "m_Points": ["a", "b"]}]}}],
            "children": [{"id": "a", "transform": {"position": {"z": 0.5}}},
                         {"id": "b", "transform": {"position": {"x": 0.3, "z": 0.5}}}]})");
    }
};

// A world on that content with the event bus and a game manager held in the state a test sets
// (its boot never runs).
class CombatWorld {
public:
    explicit CombatWorld(const std::string& parametersJson = "{}")
        : m_content(parametersJson), m_world(m_content.Root()) {
        auto& managers = m_world.Create("Managers");
        managers.AddComponent<Tarnel::Managers::EventManager>();
        m_game = &managers.AddComponent<Tarnel::Managers::GameManager>();
        m_game->SetEnabled(false);
    }

    TestWorld& World() { return m_world; }
    void SetState(Tarnel::Managers::GameManager::State state) { m_game->m_State = state; }
    bool Failed() const { return m_game->m_State == Tarnel::Managers::GameManager::State::Failed; }

private:
    CombatContent m_content;
    TestWorld m_world;
    Tarnel::Managers::GameManager* m_game = nullptr;
};

}  // namespace Testing
