// The heaviest moment of a level's run: every spawn point carries a weapon, spread 3, the
// maximum fire rate, and a field of obstacles in range that takes every bullet. One frame at 60
// frames a second, on one core, from the shipped runner and weapon templates.
#include <benchmark/benchmark.h>

#include "engine/data/Instantiate.h"
#include "engine/loop/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/spline/Spline.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/game/GameManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/VektoProjectileScript.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/WeaponData.h"

namespace {

using namespace Engine;

void BM_HeaviestRunFrame(benchmark::State& state) {
    RuntimeOptions options;
    options.fixedFrameTime = 1.0f / 60.0f;
    options.contentRoot = MR_CONTENT_DIR;
    Runtime runtime(options);
    World& world = runtime.GetWorld();
    runtime.GetAssets().LoadFolder("Programming/Assets");

    auto& managers = world.CreateObject("Managers");
    managers.AddComponent<Tarnel::Managers::EventManager>();
    auto& game = managers.AddComponent<Tarnel::Managers::GameManager>();
    game.SetEnabled(false);
    game.m_State = Tarnel::Managers::GameManager::State::Playing;

    auto& track = world.CreateObject("Track").AddComponent<Spline>();
    track.m_Points = {{0, 0, 0}, {0, 0, 500}};
    SceneObject* runnerObject = Instantiate(world, TemplateRef{"Runner/Runner"});
    auto* runner = runnerObject->GetComponent<Tarnel::RunnerGenerator::Runner>();
    runner->m_SplineController->m_Spline = &track;
    runtime.RunFrames(1);

    auto* controller = runner->m_WeaponController2.Get();
    auto* rifle = runtime.GetAssets().Find<Tarnel::Game::WeaponData>("WeaponData_Rifle");
    for (std::size_t i = 0; i < controller->m_WeaponSpawnPoints.size(); ++i) controller->WeaponAdd(rifle);
    runner->m_State = Tarnel::RunnerGenerator::Runner::State::Runner;
    controller->m_AllowShoot = true;
    controller->m_ShootData.SetSpread(3);
    controller->m_ShootData.SetFireRate(Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters.m_MaxFireRate);

    // A field of crates across the lanes, 12 to 24 units ahead.
    for (int row = 0; row < 4; ++row)
        for (int lane = -3; lane <= 3; ++lane) {
            auto& crate = world.CreateObject("Crate");
            crate.GetTransform().SetPosition({1.2f * static_cast<float>(lane), 1.0f, 12.0f + 4.0f * static_cast<float>(row)});
            crate.AddComponent<BoxCollider>().m_Size = {1.0f, 2.0f, 1.0f};
        }
    runtime.RunFrames(180);  // until bullets stream steadily into the crates

    for (auto _ : state) runtime.Frame();
    state.counters["bullets"] = static_cast<double>(world.FindAll<VektoProjectileScript>().size());
    state.counters["weapons"] = static_cast<double>(controller->m_Weapons.size());
}
BENCHMARK(BM_HeaviestRunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
