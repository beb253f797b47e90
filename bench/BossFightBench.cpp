// The heaviest boss fight the content allows, played by the autoplay bot at a fixed 1/60 s: the
// spawner boss's largest wave (a stickman on each of its ten spawn points) against a runner with
// every weapon point filled, firing three bullets a weapon at the highest fire rate. Measured
// from the frame the whole wave runs until it reaches the character or falls: simulation time
// per frame on this thread's processor ("cpu us per frame") and on the wall.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "bench/BotGame.h"
#include "engine/loop/Runtime.h"
#include "game/boss/BossController_Spawner.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/level/LevelManager.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/WeaponDataList.h"

namespace {

using namespace Tarnel;

constexpr int kMostFrames = 60 * 60 * 5;
constexpr int kWave = 10;
constexpr int kMeasuredFrames = 240;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One level, Level_4, ending in the spawner boss with two waves of ten tough stickmen that run
// for a long while.
void TuneTheFight() {
    auto& remote = *Data::Remote::RemoteVariables::Instance();
    remote.m_LevelOrderData.m_LevelList = {"Level_4"};
    Data::Remote::BossEntry entry;
    entry.m_FinishType = Data::Remote::FinishType::Finish_4;
    entry.m_HealthMultiply = 1.0f;
    entry.m_CoinValue = 80.0f;
    entry.m_BossSpeed = 20.0f;
    entry.m_BossZPosition = 20.0f;
    entry.m_WaveData = {{kWave, 50.0f}, {kWave, 50.0f}};
    remote.m_BossData.m_Datas = {entry};
}

// Every weapon point carries a weapon, at the highest fire rate and the widest spread.
void ArmTheRunner(Game::WeaponController2& weapons) {
    const auto* list = Game::WeaponDataList::Instance();
    for (std::size_t i = 0; list && i < weapons.m_WeaponSpawnPoints.size(); ++i)
        weapons.WeaponAdd(list->m_Datas[i % list->m_Datas.size()].Get());
    weapons.m_ShootData.SetFireRate(1e9f);
    weapons.m_ShootData.SetSpread(3);
}

void BM_BossFightLargestWave(benchmark::State& state) {
    const auto dataFolder = std::filesystem::temp_directory_path() / ("mr_bench_boss_" + std::to_string(::getpid()));
    double cpuSeconds = 0.0, wallSeconds = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const auto game = StartBotGame(dataFolder);
        Engine::Runtime& runtime = *game;
        TuneTheFight();
        runtime.GetScenes().Load("LoaderScene");

        const auto spawner = [] {
            const auto* finish = Game::FinishControllerV2::Instance();
            return finish ? dynamic_cast<Game::BossController_Spawner*>(finish->RosterBoss(3)) : nullptr;
        };
        int frame = 0;
        for (; frame < kMostFrames && !(Game::FinishControllerV2::Instance() &&
                                         Game::FinishControllerV2::Instance()->m_isFinishInteraction);
             ++frame)
            runtime.Frame();
        if (auto* runner = Managers::LevelManager::LevelRunner(); runner && runner->m_WeaponController2)
            ArmTheRunner(*runner->m_WeaponController2);
        for (; frame < kMostFrames && !(spawner() && spawner()->m_Stickmans.size() >= kWave); ++frame) runtime.Frame();
        if (frame == kMostFrames) {
            state.SkipWithError("the fight's wave never came");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        for (int i = 0; i < kMeasuredFrames; ++i) runtime.Frame();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(wall.count());
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        wallSeconds += wall.count();
        frames += kMeasuredFrames;
        runtime.Quit();
    }
    std::filesystem::remove_all(dataFolder);
    if (frames == 0) return;
    state.counters["cpu us per frame"] = 1e6 * cpuSeconds / frames;
    state.counters["us per frame"] = 1e6 * wallSeconds / frames;
}
BENCHMARK(BM_BossFightLargestWave)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
