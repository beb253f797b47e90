/*
 * Starts the game, runs its level loop and saves the player's progress periodically and on
 * quitting. OnStart launches Initialization, which loads the local data, then the remote values,
 * builds the level list, loads the UI scene and calls Setup to start DoLevelLoop. That loop plays
 * one state after another, raising an event before and after each. m_dataLoaded holds back saving
 * until the record has been read, and m_IsGameReady lets the loop run.
 */
#include "game/flow/game/GameManager.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/debug/DebugRegistry.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"
#include "game/core/utilities/WaitWhileHolds.h"
#include "game/data/LocalVariables.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/LevelOrderData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/levelloop/StateLookup.h"
#include "game/flow/levelloop/StateNames.h"
#include "game/flow/performance/PerformanceManager.h"
#include "game/incremental/IncrementalManager.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Managers::GameManager)

namespace Tarnel::Managers {

namespace {

constexpr const char* kGameManagerTag = "GameManager";
constexpr const char* kUIScene = Data::Remote::LevelOrderData::kUIScene;
// Saving more often than this costs frames for nothing: a kill loses at most these seconds.
constexpr float kShortestSavePeriod = 5.0f;
// RegisterLevels appends this many passes and GetLevel divides by the same number to recover the
// length of one pass, so both must use this constant.
constexpr int kLoopRepetitions = 100;

// Requires RemoteVariables to exist; OnFrame, which tolerates its absence, asks for the instance
// itself.
Data::Remote::RemoteVariables& Remote() { return *Data::Remote::RemoteVariables::Instance(); }
// The remote level list, before its loop part is repeated.
const std::vector<std::string>& OriginLevels() { return Remote().m_LevelOrderData.m_LevelList; }

}  // namespace

bool GameManager::IsPlaying() {
    const GameManager* game = Instance();
    return game && game->m_State == State::Playing;
}

// A missing game manager or camera brain counts as settled, so code waiting for the camera is not
// held up by either.
bool GameManager::IsCameraSettled() {
    const GameManager* game = Instance();
    const Engine::CameraBrain* brain = game ? game->m_CamrigBrain.Get() : nullptr;
    return !brain || !brain->IsBlending();
}

bool GameManager::IsDebug() const { return Remote().m_Parameters.m_IsDebug; }

std::int32_t GameManager::CurrentLevelIndex() { return Data::Local::PlayerData::Instance()->m_Data.m_CurrentLevelIndex; }
void GameManager::AdvanceLevelIndex() { Data::Local::PlayerData::Instance()->AdvanceLevelIndex(); }

// Negative indices give the first level, and an empty list gives an empty name. Take 10 levels
// repeating from the fourth: the list holds 10 + 100 * 7 = 710 names. Index 712 gives a loop
// length of 700 / 100 = 7 and becomes 710 - 7 + 2 = 705, the third level of the last pass.
std::string GameManager::GetLevel(std::int32_t _index) const {
    if (m_Levels.empty()) return {};
    const auto count = static_cast<std::int64_t>(m_Levels.size());
    std::int64_t index = std::max<std::int64_t>(_index, 0);
    if (index >= count) {
        // Past the hundred repetitions: keep cycling the repeating part, whose length the list's
        // tail gives (one pass of it ends the list).
        const std::int64_t origin = static_cast<std::int64_t>(OriginLevels().size());
        // The minimum of 1 matters when RegisterLevels stopped before adding any pass: the
        // difference is then 0, and the modulo below would divide by zero. Indices past the end
        // then give the last level.
        const std::int64_t loopLength = std::max<std::int64_t>(1, (count - origin) / kLoopRepetitions);
        index = count - loopLength + (index - count) % loopLength;
    }
    return m_Levels[static_cast<std::size_t>(index)];
}

void GameManager::OnEnabled() {
    // Captures a handle rather than a bare this, so the handler can tell whether the component
    // still exists when the quit signal comes.
    m_subscriptions.Listen(Engine::Runtime::Get().Quitting(), [self = Engine::Handle<GameManager>(this)] {
        if (self) self->Save();
    });
}

void GameManager::OnStart() { StartRoutine(Initialization()); }

void GameManager::OnFrame() {
    // Time is counted even while the remote variables are missing, so a save may fall due on the
    // first frame they exist.
    m_SaveTime += Engine::Runtime::Get().GetTime().Delta();
    auto* remote = Data::Remote::RemoteVariables::Instance();
    if (!remote) return;
    const float period = remote->m_Parameters.m_SavePeriod;
    // Written so that a NaN period also takes the bound.
    const bool tooShort = !(period >= kShortestSavePeriod);
    if (tooShort && !m_shortSavePeriodLogged) {
        m_shortSavePeriodLogged = true;
        Core::Logger::LogWarning(kGameManagerTag, "m_SavePeriod " + std::to_string(period) + " is below " +
                                           std::to_string(kShortestSavePeriod) + " s; the game saves every " +
                                           std::to_string(kShortestSavePeriod) + " s");
    }
    // A period of 3 or NaN is replaced by 5 seconds, while 30 is used as it is.
    if (m_SaveTime < (tooShort ? kShortestSavePeriod : period)) return;
    m_SaveTime = 0.0f;
    Save();
}

void GameManager::Save() {
    // Saving before the file was read would replace the player's progress with a fresh record.
    if (!m_dataLoaded) return;
    Data::Local::PlayerData::Instance()->SaveData();
}

// The order matters: the level list and the loop start come from the remote values, so LoadRemote
// must finish before RegisterLevels, and Setup comes last because it starts the loop that needs
// all of it. Setting Initializing first makes IsPlaying false meanwhile.
Engine::Routine GameManager::Initialization() {
    m_State = State::Initializing;
    if (!Data::Local::PlayerData::Instance()) {
        Core::Logger::LogWarning(kGameManagerTag, "Waiting for the PlayerData asset in " +
                                           std::string(Core::Utilities::AssetFolder::kPath));
        co_await Engine::WaitUntil{[] { return Data::Local::PlayerData::Instance() != nullptr; }};
    }
    Data::Local::PlayerData::Instance()->LoadData();
    // Set only after LoadData returns, since Save relies on it.
    m_dataLoaded = true;
    for (const char* name : {LevelLoop::StateNames::kWaitTapToPlay, LevelLoop::StateNames::kFinish})
        if (Core::LevelLoop::State* state = LevelLoop::FindState(name)) state->Reset();
    co_await LoadRemote();
    if (PerformanceManager* performance = PerformanceManager::Instance()) performance->Setup();
    RegisterLevels();
    co_await Engine::NextFrame{};
    co_await DoLoadUI();
    // The command line's debug options wait for the interface: some of them press its screens.
    GetWorld().GetDebugOptions().ApplyQueued();
    Setup();
}

Engine::Routine GameManager::LoadRemote() {
    Data::Remote::RemoteVariables& remote = Remote();
    // Cleared before loading so that a flag left true by an earlier load cannot end the wait below
    // at once.
    remote.m_IsReady = false;
    if (remote.m_UseRemote)
        remote.LoadFromRemote();
    else
        remote.m_IsReady = true;
    Core::Utilities::WaitWhileHolds waiting{[&remote] { return !remote.m_IsReady; }};
    co_await waiting;
}

void GameManager::RegisterLevels() {
    const std::vector<std::string>& origin = OriginLevels();
    const auto count = static_cast<std::int32_t>(origin.size());
    // Copied before the check, so GetLevel still has names to return when the list is refused.
    m_Levels = origin;
    // A bad remote list was refused when it arrived: this is the shipped one.
    if (const std::string problem = Remote().m_LevelOrderData.Problem(); !problem.empty()) {
        Core::Logger::LogError(kGameManagerTag, "The level list cannot be played (" + problem + "); the game stops");
        m_IsGameReady = false;
        return;
    }
    std::int32_t startLoop = Remote().m_Parameters.m_StartLoopLevel;
    if (startLoop < 1 || startLoop > count) {
        Core::Logger::LogWarning(kGameManagerTag, "m_StartLoopLevel " + std::to_string(startLoop) + " is outside 1.." +
                                           std::to_string(count) + "; the whole list repeats");
        startLoop = 1;
    }
    m_Levels.reserve(origin.size() + kLoopRepetitions * static_cast<std::size_t>(count - startLoop + 1));
    // Each pass copies from the loop start to the end of the original list. For levels A, B, C
    // with a start of 2, the result is A, B, C, B, C, B, C and so on. Origin is a separate vector,
    // so growing m_Levels does not disturb the range being copied.
    for (int pass = 0; pass < kLoopRepetitions; ++pass)
        m_Levels.insert(m_Levels.end(), origin.begin() + (startLoop - 1), origin.end());
}

Engine::Routine GameManager::DoLoadUI() {
    Engine::SceneManager& scenes = Engine::Runtime::Get().GetScenes();
    m_DebugSceneName = scenes.SceneCount() >= 3 ? scenes.SceneAt(2)->Name() : std::string();
    // Everything but the boot scene goes: a developer may have had the UI and a level open.
    while (scenes.SceneCount() >= 2) {
        // Index 1 is always the next scene to go, because the later ones move down once an unload
        // is done. Waiting for each unload keeps the count current before the loop tests it again.
        const std::string name = scenes.SceneAt(1)->Name();
        Engine::Log::Get().Info(name);
        auto unload = scenes.Unload(name);
        Core::Utilities::WaitWhileHolds waiting{[unload] { return !unload->IsDone(); }};
        co_await waiting;
    }
    co_await Engine::EndOfFrame{};
    // If the UI scene is present after the unloading, loading it again would give a second copy.
    if (scenes.Find(kUIScene)) {
        co_await Engine::NextFrame{};
        co_return;
    }
    auto load = scenes.Load(kUIScene);
    Core::Utilities::WaitWhileHolds waiting{[load] { return !load->IsDone(); }};
    co_await waiting;
    co_await Engine::NextFrame{};
}

void GameManager::Setup() {
    if (auto* incremental = IncrementalIdle::IncrementalManager::Instance()) incremental->Init();
    auto* states = LevelLoop::LevelLoopStateDB::Instance();
    if (!states || states->m_Items.empty() || !states->m_Items.front()) {
        Core::Logger::LogError(kGameManagerTag, "The state list is missing or empty; the level loop cannot start");
        return;
    }
    // The first item of the state list is where the loop begins, and also where DoLevelLoop
    // returns after a missing link.
    m_CurrentLevelState = states->m_Items.front();
    StartRoutine(DoLevelLoop());
}

void GameManager::RaiseStateEvent(const Core::LevelLoop::State& state, const char* suffix) const {
    // The index is read anew for each raise, so a state whose action advances the level ends with
    // a different index than it started with. It is stored as std::int32_t, and std::any_cast must
    // name that exact type.
    const EventParams params{{EventNames::kLevelIndex, CurrentLevelIndex()}};
    EventManager::TriggerEvent(state.Name() + suffix, &params);
}

// For each state the order is start delay, Start event, action, end delay, End event, then the
// move to m_NextState. If the action clears m_IsGameReady, the loop leaves before the end delay,
// so no End event is raised for that state.
Engine::Routine GameManager::DoLevelLoop() {
    while (m_IsGameReady) {
        Core::LevelLoop::State* state = m_CurrentLevelState.Get();
        if (state->m_StartDelay > 0.0f) co_await Engine::WaitSeconds{state->m_StartDelay};
        RaiseStateEvent(*state, EventNames::kStartSuffix);
        co_await state->DoAction();
        if (!m_IsGameReady) break;  // the action stopped the loop (a level that cannot be played)
        if (state->m_EndDelay > 0.0f) co_await Engine::WaitSeconds{state->m_EndDelay};
        RaiseStateEvent(*state, EventNames::kEndSuffix);
        m_CurrentLevelState = state->m_NextState;
        if (!m_CurrentLevelState) {
            // A broken link would strand the player; start the ring over instead.
            Core::Logger::LogError(state->Name(), "No next state; the level loop goes back to its first state");
            m_CurrentLevelState = LevelLoop::LevelLoopStateDB::Instance()->m_Items.front();
            // Yields a frame so that a first state with no delays, an action that finishes
            // immediately and no next state cannot spin here within a single frame.
            co_await Engine::NextFrame{};
        }
    }
}

}  // namespace Tarnel::Managers
