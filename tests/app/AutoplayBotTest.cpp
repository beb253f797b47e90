// The autoplay bot steering a runner built from the shipped templates: only its finger reaches
// the game, and the runner ends up where a player would have taken it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayBot.h"
#include "engine/data/Instantiate.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/finish/FinishControllerV2.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/level/LevelManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/obstacles/gates/IncrementalGate.h"
#include "game/runner/Runner.h"
#include "game/runner/interactables/MoneyCollectible.h"
#include "game/runner/movement/BaseMovementSystem.h"
#include "game/slots/SlotGate.h"
#include "game/slots/SlotGateController.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/cleaning/DirtyWeapon.h"
#include "support/SceneSteps.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::RunnerGenerator::IncrementalGate;
using Tarnel::RunnerGenerator::Runner;
using Tarnel::Game::Controller::SlotGateController;
using Tarnel::RunnerGenerator::SlotGate;

// The shipped data, the managers gameplay reads with the game playing, and the bot as the only input.
void SetUpBotWorld(Testing::TestWorld& world) {
    EXPECT_TRUE(world.Runtime().GetAssets().LoadFolder("Programming/Assets"));
    auto& game = world.Create("GameManager").AddComponent<Tarnel::Managers::GameManager>();
    game.SetEnabled(false);  // only its state is wanted
    game.m_State = Tarnel::Managers::GameManager::State::Playing;
    world.Create("EventManager").AddComponent<Tarnel::Managers::EventManager>();
    world.Create("IncrementalManager").AddComponent<Tarnel::IncrementalIdle::IncrementalManager>();
    world.Runtime().GetInput().AddSource(
        std::make_shared<MudRunner::Autoplay::AutoplayBot>(world.World(), world.Runtime().GetInput()));
}

// The shipped runner on a straight track, steered by the bot.
class AutoplayBotTest : public ::testing::Test {
protected:
    AutoplayBotTest() : world(MR_CONTENT_DIR, 1.0f / 60.0f) {
        SetUpBotWorld(world);
        auto& track = world.Create("Track").AddComponent<Engine::Spline>();
        track.m_Points = {{0, 0, 0}, {0, 0, 200}};
        runner =
            Engine::Instantiate(world.World(), Engine::TemplateRef{"Runner/Runner"})->GetComponent<Runner>();
        runner->m_SplineController->m_Spline = &track;
        world.Create("LevelManager").AddComponent<Tarnel::Managers::LevelManager>().m_Runner = runner;
    }

    template <class T>
    T& Place(const std::string& templateName, glm::vec3 position) {
        Engine::SceneObject* object = Engine::Instantiate(world.World(), Engine::TemplateRef{templateName});
        object->GetTransform().SetPosition(position);
        return *object->GetComponent<T>();
    }
    // Runs until the runner is `distance` along the track, at most a minute.
    void RunTo(float distance) {
        for (int frame = 0; frame < 3600 && runner->GetTransform().Position().z < distance; ++frame) world.Frames(1);
    }

    Testing::TestWorld world;
    Runner* runner = nullptr;
};

struct GateCase {
    const char* left;
    const char* right;
    float damage;  // the runner's damage before the gates
    bool takesLeft;
};

TEST_F(AutoplayBotTest, TakesTheGateOfAPairThatDoesMostForTheStatisticItChanges) {
    const GateCase cases[] = {
        {"SD_Damage_Add2", "SD_Damage_Sub3", 1.0f, true},  // plus beats minus, whichever side
        {"SD_Damage_Sub3", "SD_Damage_Add2", 1.0f, false},
        {"SD_Damage_Add2", "SD_Damage_Mul2", 1.0f, true},  // 1 + 2 beats 1 x 2
        {"SD_Damage_Add2", "SD_Damage_Mul2", 5.0f, false},  // 5 x 2 beats 5 + 2
    };
    float z = 10.0f;
    std::vector<std::pair<IncrementalGate*, IncrementalGate*>> pairs;
    for (const GateCase& c : cases) {
        auto& left = Place<IncrementalGate>("Gates/IncrementalGate", {-1.6f, 0.0f, z});
        auto& right = Place<IncrementalGate>("Gates/IncrementalGate", {1.6f, 0.0f, z});
        left.m_SlotData = world.Runtime().GetAssets().Find<BaseSlotData>(c.left);
        right.m_SlotData = world.Runtime().GetAssets().Find<BaseSlotData>(c.right);
        left.m_RelatedGates = {&right};
        right.m_RelatedGates = {&left};
        pairs.emplace_back(&left, &right);
        z += 12.0f;
    }
    world.Frames(1);
    runner->m_State = Runner::State::Runner;  // the running phase, at the mud's pace
    runner->StartMove();

    float gateZ = 10.0f;
    for (std::size_t i = 0; i < std::size(cases); ++i, gateZ += 12.0f) {
        runner->m_WeaponController2->m_ShootData.m_Damage = cases[i].damage;
        RunTo(gateZ + 2.0f);
        const auto [left, right] = pairs[i];
        EXPECT_EQ(left->m_isInteracted, cases[i].takesLeft) << cases[i].left << " | " << cases[i].right;
        EXPECT_EQ(right->m_isInteracted, !cases[i].takesLeft) << cases[i].left << " | " << cases[i].right;
    }
}

// After the spin pad the bot takes the slot gate whose outcome does most for the runner's damage,
// as with a plain pair of gates: which one depends on the damage it carries.
TEST_F(AutoplayBotTest, TakesTheSlotGateWhoseOutcomeDoesMost) {
    struct Row {
        float damage;  // the runner's damage at the machine
        float after;   // its damage past the gate it takes
    };
    // +2, -3, x2 from left to right: 1 + 2 beats 1 x 2 (the left gate), 5 x 2 beats 5 + 2 (the right
    // one); the centre is never worth taking.
    const Row rows[] = {{1.0f, 3.0f}, {5.0f, 10.0f}};
    const char* const outcomes[] = {"SD_Damage_Add2", "SD_Damage_Sub3", "SD_Damage_Mul2"};
    std::vector<std::vector<SlotGate*>> machines;
    for (std::size_t m = 0; m < std::size(rows); ++m) {
        Engine::SceneObject* machine = Engine::Instantiate(world.World(), Engine::TemplateRef{"Slots/SlotMachine"});
        machine->GetTransform().SetPosition({0.0f, 0.0f, 40.0f + 60.0f * static_cast<float>(m)});
        std::vector<SlotGate*> three(3);
        for (SlotGate* gate : machine->GetComponentsInChildren<SlotGate>(true))
            for (std::size_t i = 0; i < 3; ++i)
                if (gate->GetSceneObject().Name() == "Slot Gate g" + std::to_string(i)) three[i] = gate;
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_NE(three[i], nullptr);
            three[i]->m_UsedDatas = {{world.Runtime().GetAssets().Find<BaseSlotData>(outcomes[i]), true}};
        }
        machines.push_back(three);
    }
    world.Frames(1);
    Tarnel::Managers::EventManager::TriggerEvent(Tarnel::Managers::EventNames::kLevelSetupEnd);  // the reels fill
    runner->m_State = Runner::State::Runner;
    runner->StartMove();

    for (std::size_t m = 0; m < std::size(rows); ++m) {
        SCOPED_TRACE(rows[m].damage);
        runner->m_WeaponController2->m_ShootData.m_Damage = rows[m].damage;
        RunTo(42.0f + 60.0f * static_cast<float>(m));
        EXPECT_FLOAT_EQ(runner->m_WeaponController2->m_ShootData.m_Damage, rows[m].after);
    }
}

TEST_F(AutoplayBotTest, WashesTheDirtyWeaponsOffTheRunnersLineInTheMud) {
    auto& left = Place<DirtyWeapon>("Cleaning/DirtyWeapon_Pistol", {-1.8f, 0.0f, 8.0f});
    auto& right = Place<DirtyWeapon>("Cleaning/DirtyWeapon_Uzi", {1.8f, 0.0f, 16.0f});
    world.Frames(1);
    runner->StartMove();
    RunTo(22.0f);
    EXPECT_TRUE(left.m_isFullCleared);
    EXPECT_TRUE(right.m_isFullCleared);
}

// The shipped level whose slot machine lands on three money cards, from just before its spin pad:
// the bot takes the jackpot gate, the runner leaves the track down the money road that grew
// beside it, picks up every coin on it and comes back onto the track before the finish.
TEST(AutoplayBotOnAShippedLevel, TakesTheMoneyJackpotRoadAndItsCoins) {
    Testing::TestWorld world(MR_CONTENT_DIR, 1.0f / 60.0f);
    SetUpBotWorld(world);
    ASSERT_TRUE(Testing::LoadScene(world, "Level_5")->IsDone());
    Runner* runner = Tarnel::Managers::LevelManager::LevelRunner();
    auto* machine = world.World().FindFirst<SlotGateController>();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(machine->m_Effectors && machine->m_BonusRoadShapeExtrusion);
    Engine::Spline* track = runner->m_SplineController->m_Spline.Get();
    const Engine::Spline* road = machine->m_BonusRoadShapeExtrusion->m_Spline.Get();
    ASSERT_TRUE(track && road);
    std::vector<MoneyCollectible*> roadCoins;
    std::int32_t roadMoney = 0;
    for (MoneyCollectible* coin : machine->m_Effectors->GetComponentsInChildren<MoneyCollectible>(true)) {
        roadCoins.push_back(coin);
        roadMoney += coin->m_Money;
    }
    ASSERT_FALSE(roadCoins.empty());

    Tarnel::Managers::EventManager::TriggerEvent(Tarnel::Managers::EventNames::kLevelSetupEnd);  // the reels fill
    world.Frames(15);
    EXPECT_FALSE(machine->m_Effectors->ActiveSelf()) << "the road's coins wait out of sight";
    runner->m_State = Runner::State::Runner;
    runner->StartMove();
    runner->m_SplineController->m_FollowSpeed =  // out of the mud, at the running pace
        Tarnel::Data::Remote::RemoteVariables::Instance()->m_Parameters.m_RunnerSpeed;
    // Past the block in front of the pad, which a runner without weapons cannot shoot down.
    const float padZ = machine->GetTransform().Position().z - 28.0f;
    runner->m_SplineController->SetPercent(track->Nearest({0.0f, 0.0f, padZ - 1.0f}).percent);
    auto& coins = Tarnel::Data::Local::PlayerData::Instance()->m_Data.m_InGameCurrencies.m_Coin.m_Value;
    const auto coinsBefore = coins;

    bool tookTheRoad = false;
    const float finishZ = world.World().FindFirst<Tarnel::Managers::LevelManager>()->m_FinishBossZVector;
    for (int frame = 0; frame < 60 * 30 && runner->GetTransform().Position().z < finishZ - 2.0f; ++frame) {
        world.Frames(1);
        tookTheRoad = tookTheRoad || runner->m_SplineController->m_Spline.Get() == road;
    }
    EXPECT_TRUE(machine->m_isJackPot);
    const auto& lines = world.LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "info: jackpot!"), lines.end());
    EXPECT_TRUE(machine->m_Effectors->ActiveSelf());
    EXPECT_LE(machine->m_BonusRoadShapeExtrusion->m_ClipStart, 0.01f);
    EXPECT_TRUE(tookTheRoad);
    EXPECT_EQ(runner->m_SplineController->m_Spline.Get(), track) << "back on the track for the finish";
    EXPECT_GT(runner->GetTransform().Position().z, finishZ - 3.0f);
    for (const auto& coin : roadCoins)  // a picked-up coin hides its look
        EXPECT_FALSE(coin->m_Container->ActiveSelf()) << coin->ObjectName() << " left lying on the road";
    EXPECT_GE(coins - coinsBefore, roadMoney);
}

// The swipe variant of the boss finish leaves the runner steerable, off the road's centre where
// the fight left it, under the screens that follow. A screen's button is tapped once the finish
// has started; before it, the runner still has a road ahead and the bot keeps steering.
TEST_F(AutoplayBotTest, PastTheFinishTapsTheScreensButtonThoughTheRunnerCanStillBeSteered) {
    struct Row {
        const char* what;
        bool finishStarted;
        bool taps;
    };
    const Row rows[] = {{"on the road", false, false}, {"past the finish line", true, true}};
    auto& finish = world.Create("Finish").AddComponent<Tarnel::Game::FinishControllerV2>();
    auto& canvas = world.Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    auto& next = world.Create("NextButton", &canvas.GetTransform());
    auto& rect = next.AddComponent<Engine::RectTransform>();
    rect.m_SizeDelta = {300.0f, 120.0f};
    next.AddComponent<Engine::Image>();
    world.Frames(1);
    runner->m_MovementSystem->m_Active = true;
    runner->m_MovementContainer->GetTransform().SetLocalPosition({1.5f, 1.25f, 0.0f});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        finish.m_isFinishInteraction = row.finishStarted;
        const std::size_t linesBefore = world.LogLines().size();
        world.Frames(120);
        bool tapped = false;
        for (std::size_t i = linesBefore; i < world.LogLines().size(); ++i)
            tapped = tapped || world.LogLines()[i].find("[Autoplay] tapped NextButton") != std::string::npos;
        EXPECT_EQ(tapped, row.taps);
    }
}

TEST(ScreenButtonsOnCanvases, FindTheButtonShowingThatTheWorldMadeFirst) {
    Testing::TestWorld world(1.0f / 60.0f);
    const auto canvas = [&world](const char* name) -> Engine::SceneObject& {
        auto& object = world.Create(name);
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Canvas>();
        return object;
    };
    const auto button = [&world](const char* name, Engine::SceneObject& parent, glm::vec2 size) -> Engine::SceneObject& {
        auto& object = world.Create(name, &parent.GetTransform());
        object.AddComponent<Engine::RectTransform>().m_SizeDelta = size;
        return object;
    };
    Engine::SceneObject& popups = canvas("Popups");
    Engine::SceneObject& screens = canvas("Screens");
    // Made first, on the canvas made second: a walk down the canvases would meet it last.
    Engine::SceneObject& onScreens = button("NextButton", screens, {300, 120});
    Engine::SceneObject& onPopups = button("NextButton", popups, {300, 120});
    Engine::SceneObject& flat = button("PlayButton", popups, {300, 0});
    world.Frames(1);
    using MudRunner::Autoplay::ScreenButtons;
    struct Row {
        const char* what;
        Engine::SceneObject* hide;
        const Engine::SceneObject* found;
    };
    const Row rows[] = {{"both showing", nullptr, &onScreens},
                        {"the first one hidden", &onScreens, &onPopups},
                        {"both hidden (the play button has no height)", &onPopups, nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.hide) row.hide->SetActive(false);
        world.Frames(1);
        const auto shown = ScreenButtons(world.World()).Showing();
        EXPECT_EQ(shown ? shown->object : nullptr, row.found);
        if (shown) {
            EXPECT_EQ(shown->rect.Size(), glm::vec2(300, 120));
        }
    }
    EXPECT_FALSE(ScreenButtons(world.World()).Showing(flat.Name()));
}

}  // namespace
