/*
 * Builds the small playing level that the gate and obstacle tests share. It writes adjusted data
 * files into a temporary content folder, opens a test world on that folder, and then creates the
 * managers, the runner with its weapon, and a bullet. A final frame starts the components, so a
 * constructed fixture is ready for Place. The order matters: data comes before the world, and the
 * runner's references are filled in before that frame.
 */
#include "LevelFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/data/local/PlayerData.h"

namespace Testing {

namespace {

// Reads a whole file unchanged. If it can't be opened the result is an empty string, which the
// JSON parser in the function below rejects with an exception.
std::string ReadShipped(const std::string& relative) {
    std::ifstream in(std::string(MR_CONTENT_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped remote variables with one-step "Damage" and "FireRate" tables at the given values.
std::string RemoteVariablesWith(float damage, float fireRate) {
    auto remote = nlohmann::ordered_json::parse(ReadShipped("Programming/Assets/Data/RemoteVariables.json"));
    auto& list = remote["fields"]["m_IncrementalData"]["m_List"];
    for (auto& property : list) {
        const std::string id = property["m_Id"];
        if (id == "Damage") property["m_Values"] = {{{"m_Cost", 0}, {"m_Value", damage}}};
        if (id == "FireRate") property["m_Values"] = {{{"m_Cost", 0}, {"m_Value", fireRate}}};
        // The index is reset for every property, because a stored index above 0 would point past
        // the end of a table cut down to one entry.
        property["m_CurrentValueIndex"] = 0;
    }
    return remote.dump(2);
}

}  // namespace

LevelFixture::LevelFixture(float damageUpgrade, float fireRateUpgrade) {
    // The remote variables are rewritten, while the player data is copied as shipped, so tests
    // compare coin counts before and after instead of expecting fixed totals.
    m_content.Write("Programming/Assets/Data/RemoteVariables.json", RemoteVariablesWith(damageUpgrade, fireRateUpgrade));
    m_content.Write("Programming/Assets/Data/PlayerData.json", ReadShipped("Programming/Assets/Data/PlayerData.json"));
    m_world = std::make_unique<TestWorld>(m_content.Root());

    // Only its state is wanted: disabled before its start, it never boots the game.
    m_game = &World().Create("GameManager").AddComponent<Tarnel::Managers::GameManager>();
    m_game->SetEnabled(false);
    m_game->m_State = Tarnel::Managers::GameManager::State::Playing;
    World().Create("EventManager").AddComponent<Tarnel::Managers::EventManager>();
    World().Create("IncrementalManager").AddComponent<Tarnel::IncrementalIdle::IncrementalManager>();

    Engine::SceneObject& runnerObject = World().Create("Runner");
    runnerObject.SetLayer(kRunnerLayer);
    runnerObject.SetTag("Player");
    auto& follower = runnerObject.AddComponent<Engine::SplineFollower>();
    auto& animator = runnerObject.AddComponent<Engine::Animator>();
    auto& single = runnerObject.AddComponent<Tarnel::Game::WeaponController>();
    auto& multi = runnerObject.AddComponent<Tarnel::Game::WeaponController2>();
    m_runner = &runnerObject.AddComponent<Tarnel::RunnerGenerator::Runner>();
    m_runner->m_SplineController = &follower;
    m_runner->m_Animator = &animator;
    m_runner->m_WeaponController = &single;
    m_runner->m_WeaponController2 = &multi;
    m_body = &runnerObject.AddComponent<Engine::SphereCollider>();

    Engine::SceneObject& weapon = World().Create("Weapon", &runnerObject.GetTransform());
    weapon.SetLayer(kRunnerLayer);
    weapon.SetTag("Weapon");
    m_weapon = &weapon.AddComponent<Engine::SphereCollider>();

    Engine::SceneObject& bullet = World().Create("Bullet");
    // Layer 9 lies outside the mask that Place gives its objects, and the position far below keeps
    // the bullet from touching them by itself.
    bullet.SetLayer(9);
    bullet.GetTransform().SetPosition({0, -50, 0});
    m_bullet = &bullet.AddComponent<Engine::SphereCollider>();

    // The level manager gets its runner before the first frame starts it.
    World().Create("LevelManager").AddComponent<Tarnel::Managers::LevelManager>().m_Runner = m_runner;
    World().Frames(1);
}

// Reads the live player data instance, not the file written above.
std::int64_t LevelFixture::InGameCoins() const {
    return Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_InGameCurrencies.m_Coin.m_Value;
}

}  // namespace Testing
