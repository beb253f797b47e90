#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/handle/Handle.h"
#include "engine/notify/Notification.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "game/core/singleton/SingletonComponent.h"
#include "game/flow/levelloop/LevelLoopStateDB.h"
#include "game/flow/levelloop/State.h"

namespace Tarnel::Data {
class LocalVariables;
}
namespace Tarnel::Data::Local {
class PlayerData;
}
namespace Tarnel::Data::Remote {
class RemoteVariables;
}

namespace Tarnel::Managers {

// Boots the game (save file, remote records, level list, the user-interface scene) and then
// walks the ring of level-loop states for the rest of the run, announcing each state's start and
// end on the event bus. Owns the coarse game state that gameplay reads, and saves the player
// data on a timer and at quit.
class GameManager : public Core::Utilities::SingletonComponent<GameManager> {
public:
    enum class State : std::int32_t {
        Initializing = 0,
        Awaiting = 1,
        ClearingLevel = 2,
        LevelSetingUp = 3,
        WaitingTapToPlay = 4,
        WaitingPlayerAct = 5,
        Playing = 6,
        Finishing = 7,
        Completed = 8,
        Failed = 9,
        NextLevel = 10,
        RestartLevel = 11,
    };
    BOOST_DESCRIBE_NESTED_ENUM(State, Initializing, Awaiting, ClearingLevel, LevelSetingUp, WaitingTapToPlay,
                               WaitingPlayerAct, Playing, Finishing, Completed, Failed, NextLevel, RestartLevel)

    // The asset references keep the data assets part of the boot scene; code reaches the assets
    // through their singletons.
    Engine::Handle<LevelLoop::LevelLoopStateDB> m_LevelLoopStates;
    Engine::Handle<Data::LocalVariables> LocalVariables;
    Engine::Handle<Data::Remote::RemoteVariables> m_RemoteVariables;
    Engine::Handle<Data::Local::PlayerData> m_PlayerData;
    Engine::Handle<Engine::CameraBrain> m_CamrigBrain;  // its default blend time is set by camera switches
    Engine::Handle<Engine::Camera> m_MainCam;
    Engine::Handle<Engine::Camera> m_UICamera;
    State m_State = State::Initializing;
    bool m_IsPlayerAct = false;  // set by the wait-for-player screen's play button
    float m_SaveTime = 0.0f;     // seconds since the last periodic save
    Engine::Handle<Core::LevelLoop::State> m_CurrentLevelState;
    std::int32_t m_LastLevelIndex = 0;
    float m_LevelLoadProgression = 0.0f;
    std::string m_DebugSceneName = "TestLevelScene";
    bool m_IsFirstOpen = true;
    Engine::Handle<Engine::SceneObject> m_Environments;
    Engine::Handle<Engine::SceneObject> m_VerticalFog;
    std::vector<std::string> m_Levels;
    bool m_IsGameReady = true;  // the level loop runs while it is true

    // Whether gameplay acts: a game manager is loaded and its state is Playing.
    static bool IsPlaying();
    // Whether the camera has arrived where it was sent: no blend between cameras is under way.
    static bool IsCameraSettled();
    // The remote debug flag: a set flag plays the test level scene when one was found at boot.
    bool IsDebug() const;
    // The saved index of the level to play next; it changes only by advancing.
    static std::int32_t CurrentLevelIndex();
    static void AdvanceLevelIndex();

    // The scene of level index _index; past the end of the list, the scene the list's repeating
    // part would hold there.
    std::string GetLevel(std::int32_t _index) const;
    std::string GetCurrentLevel() const { return GetLevel(CurrentLevelIndex()); }

    // Outcomes; the running level-loop action notices the change on its next frame.
    void FinishLevel() { m_State = State::Finishing; }
    void CompleteLevel() { m_State = State::Completed; }
    void FailLevel() { m_State = State::Failed; }
    void NextLevel() { m_State = State::NextLevel; }
    void RestartLevel() { m_State = State::RestartLevel; }

    // Found by the first lookup, not registered at creation.
    void OnCreated() override { m_IsFirstOpen = true; }
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(GameManager, (Engine::Component),
                         (m_LevelLoopStates, LocalVariables, m_RemoteVariables, m_PlayerData, m_CamrigBrain, m_MainCam,
                          m_UICamera, m_State, m_IsPlayerAct,
                          m_SaveTime, m_CurrentLevelState, m_LastLevelIndex, m_LevelLoadProgression,
                          m_DebugSceneName, m_IsFirstOpen, m_Environments, m_VerticalFog, m_Levels, m_IsGameReady),
                         (), ())

private:
    Engine::Routine Initialization();
    Engine::Routine LoadRemote();
    void RegisterLevels();
    Engine::Routine DoLoadUI();
    void Setup();
    Engine::Routine DoLevelLoop();
    void RaiseStateEvent(const Core::LevelLoop::State& state, const char* suffix) const;
    void Save();

    bool m_dataLoaded = false;  // nothing is saved before the save file was read
    bool m_shortSavePeriodLogged = false;
};

}  // namespace Tarnel::Managers
