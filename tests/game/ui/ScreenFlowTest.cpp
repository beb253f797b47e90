// The shipped interface driven the way a player drives it: fingers go through the engine's input
// to the pointer input, which clicks the screens' buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/object/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdk/RecordingEventSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/singleton/AssetFolder.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/bars/LevelBar.h"
#include "engine/camera/CameraBrain.h"
#include "game/ui/screens/CompletedScreen.h"
#include "game/ui/screens/FailedScreen.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/JoystickScreen.h"
#include "game/ui/screens/SplashScreen.h"
#include "game/ui/screens/TapToPlayScreen.h"
#include "game/ui/screens/WaitPlayerActScreen.h"
#include "game/ui/tutorial/TutorialObject.h"
#include "support/GameStateSteps.h"
#include "support/SceneSteps.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Managers::GameManager;
using GameState = GameManager::State;
namespace UI = Tarnel::UI;

class ScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::Get().SetOverride(folder.Path());
        world.Runtime().GetSdk().SetEventSink(reports);
        Tarnel::Core::Utilities::AssetFolder::LoadAll();
        Testing::LoadScene(world, "LoaderScene");
    }
    void TearDown() override { Engine::DataFolder::Get().SetOverride({}); }

    GameManager& Game() { return *GameManager::Instance(); }
    bool RunUntil(GameState state, int limit = 600) { return Testing::RunUntilGameState(world, state, limit); }
    // The one active button of that name, as the player sees it.
    Engine::Button* VisibleButton(const std::string& name) {
        Engine::Button* found = nullptr;
        for (Engine::Button* button : world.World().FindAll<Engine::Button>()) {
            if (button->ObjectName() != name) continue;
            EXPECT_EQ(found, nullptr) << "two active buttons named " << name;
            found = button;
        }
        return found;
    }
    // A finger down at the button's centre in one frame and lifted in the next.
    void Tap(const std::string& name) {
        Engine::Button* button = VisibleButton(name);
        ASSERT_NE(button, nullptr) << "no active button named " << name;
        const glm::vec2 centre = button->GetSceneObject().GetComponent<Engine::RectTransform>()->ScreenRect().Center();
        world.Runtime().GetInput().Push(Engine::InputEvent::Down(0, centre));
        world.Frames(1);
        world.Runtime().GetInput().Push(Engine::InputEvent::Up(0));
        world.Frames(1);
    }
    // The level numbers sent with each custom report of that type.
    std::vector<int> Reported(const std::string& type) const {
        std::vector<int> levels;
        for (const auto& event : reports->Events())
            if (event.value("event", "") == "custom" && event.value("type", "") == type)
                levels.push_back(event["level"].get<int>());
        return levels;
    }
    // Which screens are shown, as "T" (tap-to-play) "W" (wait) "G" (game) "J" (joystick) "C" "F" "S" (splash).
    std::string Shown() {
        std::string out;
        if (UI::SplashScreen::Instance()->IsShown()) out += "S";
        if (UI::TapToPlayScreen::Instance()->IsShown()) out += "T";
        if (UI::WaitPlayerActScreen::Instance()->IsShown()) out += "W";
        if (UI::GameScreen::Instance()->IsShown()) out += "G";
        if (UI::JoystickScreen::Instance()->IsShown()) out += "J";
        if (UI::CompletedScreen::Instance()->IsShown()) out += "C";
        if (UI::FailedScreen::Instance()->IsShown()) out += "F";
        return out;
    }

    // Whether the first levels' steering hint (a hand dragging) is up.
    bool SteeringHintShown() {
        for (const UI::TutorialObject* hint : world.World().FindAll<UI::TutorialObject>())
            if (hint->m_Id == "swipe" && hint->m_TutorialObject && hint->m_TutorialObject->ActiveInHierarchy()) return true;
        return false;
    }
    // Frames until the wait-for-player screen shows, with the steering hint of the first levels;
    // both wait for the camera to reach the runner, and must not show while it is still flying in.
    bool RunUntilWaitShown(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (Shown() == "W" && SteeringHintShown()) return true;
            const Engine::CameraBrain* brain = Game().m_CamrigBrain.Get();
            const bool flying = brain && brain->IsBlending();
            EXPECT_FALSE(flying && UI::WaitPlayerActScreen::Instance()->IsShown())
                << "the screen shows over the camera's flight, frame " << i;
            EXPECT_FALSE(flying && SteeringHintShown()) << "the steering hint shows over the camera's flight, frame " << i;
            world.Frames(1);
        }
        return false;
    }

    Testing::TempFolder folder;
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> reports = std::make_shared<Engine::RecordingEventSink>();
};

TEST_F(ScreenFlowTest, ThePlayerTapsFromTapToPlayThroughAFailureToTheNextLevel) {
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    EXPECT_EQ(Shown(), "ST");  // the splash is still loading over the tap-to-play screen
    world.Frames(150);         // 2.2 s of loading at 0.02 s a frame
    EXPECT_EQ(Shown(), "T");
    EXPECT_EQ(Game().m_State, GameState::WaitingTapToPlay);  // nothing moves on by itself
    EXPECT_EQ(UI::TapToPlayScreen::Instance()->m_LevelBar->m_LevelText->Text(), "关卡 1");

    Tap("PlayButton");
    ASSERT_TRUE(RunUntil(GameState::WaitingPlayerAct, 5));
    ASSERT_TRUE(RunUntilWaitShown(5));
    EXPECT_EQ(Reported("btn_taptoplay_tapped"), std::vector<int>{1});

    Tap("PlayButton");
    ASSERT_TRUE(RunUntil(GameState::Playing, 5));
    EXPECT_EQ(Shown(), "GJ");
    EXPECT_EQ(VisibleButton("PlayButton"), nullptr);  // nothing full-screen left to catch the steering finger

    Game().FailLevel();
    ASSERT_TRUE(RunUntil(GameState::Failed, 5));
    world.Frames(2);
    EXPECT_EQ(Shown(), "F");
    // The runner carries nothing yet: the screen says so.
    EXPECT_EQ(UI::FailedScreen::Instance()->m_ReasonText->Text(), "You left the mud without a weapon");
    Tap("RestartButton");
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));  // every try of a level starts at tap to play
    world.Frames(2);
    EXPECT_EQ(Shown(), "T");
    Tap("PlayButton");
    ASSERT_TRUE(RunUntil(GameState::WaitingPlayerAct, 5));
    ASSERT_TRUE(RunUntilWaitShown());
    EXPECT_EQ(GameManager::CurrentLevelIndex(), 0);

    Tap("PlayButton");
    ASSERT_TRUE(RunUntil(GameState::Playing, 5));
    Game().FinishLevel();
    world.Frames(2);
    Game().CompleteLevel();
    ASSERT_TRUE(RunUntil(GameState::Completed, 5));
    world.Frames(2);
    EXPECT_EQ(Shown(), "C");
    Tap("NextButton");
    ASSERT_TRUE(RunUntil(GameState::WaitingTapToPlay));
    EXPECT_EQ(GameManager::CurrentLevelIndex(), 1);
    EXPECT_EQ(Reported("btn_nextlevel_tapped"), std::vector<int>{1});  // reported before the level advances
    world.Frames(2);
    Tap("PlayButton");
    ASSERT_TRUE(RunUntil(GameState::WaitingPlayerAct, 5));
    ASSERT_TRUE(RunUntilWaitShown());
    EXPECT_EQ(Reported("btn_taptoplay_tapped"), (std::vector<int>{1, 1, 2}));
    Tap("PlayButton");
    ASSERT_TRUE(RunUntil(GameState::Playing, 5));
    EXPECT_EQ(world.World().FindByName("GameScreen")->GetComponentInChildren<Tarnel::UI::LevelBar>()->m_LevelText->Text(),
              "关卡 2");
}

}  // namespace
