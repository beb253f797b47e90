/*
 * Drives a runner through steering, leaning, the mud and being knocked back, and checks the
 * numbers after each frame. Finger input goes into the engine's input queue, the steering system
 * turns it into a target position and a lean, and the containers under the runner follow over the
 * next frames. Mud and knock-back calls act on the spline follower's speed and direction and on
 * whether the weapon controller may shoot. Much of this depends on the game state, so the tests
 * set that state before the calls it governs.
 */
#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/loop/Runtime.h"
#include "engine/spline/Spline.h"
#include "game/flow/events/EventListener.h"
#include "game/flow/events/EventNames.h"
#include "game/runner/Runner.h"
#include "game/runner/movement/HorizontalMovementSystem.h"
#include "game/weapons/WeaponController2.h"
#include "tests/game/weapons/CombatWorld.h"

namespace {

using Tarnel::Managers::GameManager;
using Tarnel::RunnerGenerator::HorizontalMovementSystem;
using Tarnel::RunnerGenerator::Runner;

// A runner with a follower, its containers, a steering system and a multi-weapon controller.
class RunnerTest : public ::testing::Test {
protected:
    // The settings are chosen so that results are easy to tell apart: speed 10 out of the mud, 2
    // in it, and a horizontal speed at which one pixel of drag equals one unit.
    RunnerTest() : world(R"({"m_HorizontalSpeed": 100, "m_RunnerSpeed": 10, "m_RunnerMudSpeed": 2})") {
        auto& object = World().Create("Runner");
        follower = &object.AddComponent<Engine::SplineFollower>();
        runner = &object.AddComponent<Runner>();
        controller = &object.AddComponent<Tarnel::Game::WeaponController2>();
        // The rotation container hangs under the movement container, so the sideways shift and the
        // lean can be read separately from two local transforms.
        movement = &World().Create("Movement", &object.GetTransform());
        rotation = &World().Create("Rotation", &movement->GetTransform());
        runner->m_SplineController = follower;
        runner->m_MovementContainer = movement;
        runner->m_RotationContainer = rotation;
        runner->m_WeaponController2 = controller;
        steering = &World().Create("Systems", &object.GetTransform()).AddComponent<HorizontalMovementSystem>();
        steering->m_HorizontalLimits = {-2.0f, 2.0f};
        runner->m_MovementSystem = steering;
        // One frame lets the components start with their references already assigned, before a
        // test body touches them.
        World().Frames(1);
    }
    Testing::TestWorld& World() { return world.World(); }
    Engine::Input& Input() { return Engine::Runtime::Get().GetInput(); }
    // dx is relative, but the event carries an absolute position, so fingerX keeps the finger's
    // place between calls. Each call also advances one frame, which counts in the timing of the
    // tests.
    void Drag(float dx) {
        Input().Push(Engine::InputEvent::Move(0, {fingerX += dx, 500.0f}));
        World().Frames(1);
    }
    float ContainerX() const { return movement->GetTransform().LocalPosition().x; }

    Testing::CombatWorld world;
    Engine::SplineFollower* follower = nullptr;
    Runner* runner = nullptr;
    Tarnel::Game::WeaponController2* controller = nullptr;
    Engine::SceneObject* movement = nullptr;
    Engine::SceneObject* rotation = nullptr;
    HorizontalMovementSystem* steering = nullptr;
    float fingerX = 500.0f;
};

TEST_F(RunnerTest, DragMovesTheTargetWithinTheLimitsAndTheContainerClosesNinetyPercent) {
    // The finger has to go down before it can drag. This first frame sets the point from which
    // later moves are measured.
    Input().Push(Engine::InputEvent::Down(0, {fingerX, 500.0f}));
    World().Frames(1);
    Drag(1.0f);  // inactive: the target moves, the container waits
    EXPECT_FLOAT_EQ(steering->HorizontalPos, 1.0f);  // speed 100: one pixel, one unit
    EXPECT_FLOAT_EQ(ContainerX(), 0.0f);

    world.SetState(GameManager::State::Playing);
    runner->StartMove();
    // The runner begins in the mud, so starting to move gives the mud speed and not 10.
    EXPECT_FLOAT_EQ(follower->m_FollowSpeed, 2.0f);
    EXPECT_EQ(runner->m_AnimState, Runner::AnimationState::Running);
    World().Frames(1);
    // Each frame covers 90 percent of the remaining gap to the target at 1: first to 0.9, then 0.9
    // + 0.9 * 0.1 = 0.99.
    EXPECT_NEAR(ContainerX(), 0.9f, 1e-5f);
    World().Frames(1);
    EXPECT_NEAR(ContainerX(), 0.99f, 1e-5f);

    Drag(5.0f);  // past the right limit: stops at it
    EXPECT_FLOAT_EQ(steering->HorizontalPos, 2.0f);
    Drag(3.0f);
    EXPECT_FLOAT_EQ(steering->HorizontalPos, 2.0f);
    // From the limit, 2 - 10 = -8 stops at -2. Had the overshoot of the earlier drags been stored,
    // the sum would be 1 + 5 + 3 - 10 = -1, so the target is limited at every drag.
    Drag(-10.0f);
    EXPECT_FLOAT_EQ(steering->HorizontalPos, -2.0f);
}

TEST_F(RunnerTest, LeanTurnsTheShortWayAndReturnsWhenTheFingerStops) {
    steering->m_RotateActive = true;
    // 25 * 0.02 s = 0.5, so the angle covers half of the remaining way each frame.
    steering->m_RotateSpeed = 25.0f;  // t = 0.5 a frame
    steering->m_MaxRotateAngle = 20.0f;
    rotation->GetTransform().SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    world.SetState(GameManager::State::Playing);
    runner->StartMove();
    Input().Push(Engine::InputEvent::Down(0, {fingerX, 500.0f}));
    World().Frames(1);  // no drag yet: halfway from 350 to 0
    EXPECT_NEAR(rotation->GetTransform().LocalEulerAngles().y, 355.0f, 0.01f);
    Drag(1.0f);  // toward +20 through 0, not back round through 180
    // 355 is the same as -5, and halfway from -5 to 20 is 7.5. Mixing the raw numbers 355 and 20
    // would give 187.5.
    EXPECT_NEAR(rotation->GetTransform().LocalEulerAngles().y, 7.5f, 0.01f);
    World().Frames(1);  // finger held still: the target is 0 again
    EXPECT_FLOAT_EQ(steering->RotationY, 0.0f);
    // Half of the remaining 7.5, on the way back to 0.
    EXPECT_NEAR(rotation->GetTransform().LocalEulerAngles().y, 3.75f, 0.01f);
}

// Counts the runner's "MudExit" events.
struct MudExitCounter : Engine::Component {
    int count = 0;
    void Count(const Tarnel::Managers::EventParams*) { ++count; }
};

TEST_F(RunnerTest, LeavingTheMudOnceSpeedsUpAndFailsWithoutAWeapon) {
    auto& counter = World().Create("Counter").AddComponent<MudExitCounter>();
    // Registered before the first MudExit, so the count covers both calls below.
    Tarnel::Managers::EventManager::StartListening(Tarnel::Managers::EventNames::kMudExit,
                                                   Tarnel::Managers::EventListener::Bind(counter, &MudExitCounter::Count));
    world.SetState(GameManager::State::Playing);
    runner->MudExit();
    EXPECT_EQ(runner->m_State, Runner::State::Runner);
    EXPECT_FLOAT_EQ(follower->m_FollowSpeed, 10.0f);
    EXPECT_TRUE(world.Failed());
    EXPECT_EQ(counter.count, 1);
    // Shooting is allowed on leaving the mud even though the run has just failed for lack of a
    // weapon.
    EXPECT_TRUE(controller->m_AllowShoot);

    // 7 matches neither of the configured speeds, so a call that writes a speed again cannot go
    // unnoticed.
    follower->m_FollowSpeed = 7.0f;
    runner->MudExit();  // already running: nothing changes
    EXPECT_FLOAT_EQ(follower->m_FollowSpeed, 7.0f);
    EXPECT_EQ(counter.count, 1);

    world.SetState(GameManager::State::Finishing);
    // The phase and the shooting permission change in any case, but the speed is tied to play: it
    // stays at 7 instead of dropping to 2.
    runner->MudEnter();  // not playing: the phase changes, the speed stays
    EXPECT_EQ(runner->m_State, Runner::State::Mud);
    EXPECT_FLOAT_EQ(follower->m_FollowSpeed, 7.0f);
    EXPECT_FALSE(controller->m_AllowShoot);
}

TEST_F(RunnerTest, JumpBackRunsBackwardForOneSecondPerHitOnlyWhilePlaying) {
    // The game is not being played yet, so this call may not change the direction.
    runner->JumpBack();
    EXPECT_EQ(follower->m_Direction, Engine::SplineFollower::Direction::Forward);

    world.SetState(GameManager::State::Playing);
    runner->JumpBack();
    EXPECT_EQ(follower->m_Direction, Engine::SplineFollower::Direction::Backward);
    World().Frames(25);
    runner->JumpBack();  // a second hit half a second later
    // 25 + 26 frames are 1.02 s after the first hit but only 0.52 s after the second. The second
    // hit does not extend the first one's reset.
    World().Frames(26);  // the first reset has run: forward again
    EXPECT_EQ(follower->m_Direction, Engine::SplineFollower::Direction::Forward);
    // Set back by hand, because the first reset has already restored Forward and the second would
    // otherwise have nothing visible to change.
    follower->m_Direction = Engine::SplineFollower::Direction::Backward;
    // 26 + 25 frames put this 1.02 s after the second hit, so its own reset has run as well.
    World().Frames(25);  // the second hit's reset comes a second after it
    EXPECT_EQ(follower->m_Direction, Engine::SplineFollower::Direction::Forward);
}

}  // namespace
