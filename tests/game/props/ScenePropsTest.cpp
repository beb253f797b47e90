/*
 * Puts scene props into small test worlds, lets frames or events act on them, and compares the
 * resulting transforms, triggers or log lines with worked values. The rotation tests measure their
 * result as an angle between quaternions. The tests whose prop acts as soon as it is switched on
 * create the object inactive, fill in the fields and then activate it, so the order of those lines
 * matters. The carrier test also needs an event manager and a game manager in the world, because
 * it is driven by play events and by the game state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"

#include "engine/render/Camera.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/props/FakeHole.h"
#include "game/props/LookCamera.h"
#include "game/props/PlaceholderScript.h"
#include "game/props/Rotate.h"
#include "game/props/Rotationer.h"
#include "game/props/TransporterStickman.h"
#include "support/TestWorld.h"

namespace {

// inverse(a) * b is the turn that leads from a to b, and its angle is the size of that turn
// whatever its axis. Equal orientations give 0.
float DegreesBetween(const glm::quat& a, const glm::quat& b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

TEST(SceneProps, ASpinnerTurnsBySpeedTimesItsAnglesPerSecond) {
    struct Case {
        float speed;
        float degrees;  // after one second
    };
    // Fifty frames of 0.02 s make one second, so speed 2 with 45 degrees a second gives 90. Speed
    // 0 shows that the speed scales the turn and is not added to it.
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.0f, 45.0f}, Case{2.0f, 90.0f}}) {
        SCOPED_TRACE(c.speed);
        Testing::TestWorld world;  // 0.02 s frames
        Engine::SceneObject& object = world.Create("spinner");
        auto& rotate = object.AddComponent<Rotate>();
        rotate.speed = c.speed;
        rotate.eulerAngles = {0.0f, 45.0f, 0.0f};
        // Taken before the first frame, so that the measured angle covers all fifty.
        const glm::quat before = object.GetTransform().Rotation();
        world.Frames(50);
        EXPECT_NEAR(DegreesBetween(before, object.GetTransform().Rotation()), c.degrees, 0.01f);
    }
}

TEST(SceneProps, AnOrientationKeeperIgnoresItsTurningParent) {
    Testing::TestWorld world;
    Engine::SceneObject& parent = world.Create("carrier");
    parent.AddComponent<Rotate>().eulerAngles = {0.0f, 90.0f, 0.0f};
    Engine::SceneObject& flag = world.Create("flag", &parent.GetTransform());
    flag.AddComponent<Tarnel::Game::Rotationer>().m_WorldRot = {0.0f, 30.0f, 0.0f};
    world.Frames(20);
    // Shows that the parent really turned; with a parent at rest the next check would say nothing
    // about ignoring it. The run lasts 20 * 0.02 = 0.4 s.
    EXPECT_GT(DegreesBetween(glm::quat(1, 0, 0, 0), parent.GetTransform().Rotation()), 10.0f);
    // The flag's world rotation is compared, not its local one, which has to change to make up for
    // the parent's turn.
    EXPECT_NEAR(DegreesBetween(Engine::Transform::FromEuler({0.0f, 30.0f, 0.0f}), flag.GetTransform().Rotation()), 0.0f,
                0.01f);
}

TEST(SceneProps, ABillboardTurnsItsForwardAwayFromTheMainCamera) {
    Testing::TestWorld world;
    auto& game = world.Create("GameManager").AddComponent<Tarnel::Managers::GameManager>();
    game.SetEnabled(false);  // only its camera is wanted
    Engine::SceneObject& cameraObject = world.Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // The sign is given no camera of its own; the test supplies one through the game manager, so
    // this has to be set before the frame runs.
    game.m_MainCam = cameraObject.AddComponent<Engine::Camera>();
    Engine::SceneObject& sign = world.Create("sign");
    sign.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    sign.AddComponent<LookCamera>();
    world.Frames(1);
    // The direction from the camera to the sign: (10, 0, 0) - (0, 0, -10) = (10, 0, 10). Both
    // vectors have unit length, so a dot product of 1 means that they point the same way.
    const glm::vec3 expected = glm::normalize(glm::vec3(10.0f, 0.0f, 10.0f));
    EXPECT_NEAR(glm::dot(sign.GetTransform().Forward(), expected), 1.0f, 1e-4f);
}

// The triggers a carrier fires: at creation (in play or not), then at play's start and end.
TEST(SceneProps, ACarrierCarriesWhilePlayingAndPutsItsLoadDownOtherwise) {
    using Carrier = Tarnel::Game::TransporterStickman;
    using Tarnel::Managers::GameManager;
    // One carrier state with the trigger expected at three moments. The two carry states fall back
    // to Idle when play is off, while the others repeat their own trigger regardless of play.
    struct Row {
        Carrier::State state;
        bool playingAtCreation;
        const char* atCreation;
        const char* atPlayStart;
        const char* atPlayEnd;
    };
    const std::vector<Row> rows = {
        {Carrier::State::Carry1, false, "Idle", "Carry1", "Idle"},
        {Carrier::State::Carry2, true, "Carry2", "Carry2", "Idle"},
        {Carrier::State::Sit, false, "Sit", "Sit", "Sit"},
        {Carrier::State::Pointing, true, "Pointing", "Pointing", "Pointing"},
        {Carrier::State::Rest, false, "Rest", "Rest", "Rest"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Carrier::TriggerOf(row.state) + (row.playingAtCreation ? ", created in play" : ", created before play"));
        Testing::TestWorld world;
        world.Create("EventManager").AddComponent<Tarnel::Managers::EventManager>();
        auto& game = world.Create("GameManager").AddComponent<GameManager>();
        game.SetEnabled(false);  // only its state is wanted
        // Set before the carrier is activated, since the trigger at creation depends on it: Carry1
        // created before play gives Idle, Carry2 created in play gives Carry2.
        game.m_State = row.playingAtCreation ? GameManager::State::Playing : GameManager::State::WaitingTapToPlay;
        Engine::SceneObject& object = world.Create("carrier");
        // Kept inactive until the state and the animator are assigned, so that activation finds
        // both in place.
        object.SetActive(false);
        auto& animator = object.AddComponent<Engine::Animator>();
        // The names cover the triggers expected in the rows, and the same list is read back below.
        for (const char* name : {"Carry1", "Carry2", "Sit", "Pointing", "Rest", "Idle"})
            animator.AddParameter(name, Engine::AnimatorParameterType::Trigger);
        auto& carrier = object.AddComponent<Carrier>();
        carrier.m_State = row.state;
        carrier.m_Animator = &animator;
        object.SetActive(true);
        // The trigger set now; every trigger is taken as it is read.
        auto fired = [&animator] {
            // Names are joined in list order, so two triggers at once read as "Carry1+Idle" and
            // fail the comparison. An empty string means that none was set.
            std::string set;
            for (const char* name : {"Carry1", "Carry2", "Sit", "Pointing", "Rest", "Idle"})
                if (animator.ConsumeTrigger(name)) set += set.empty() ? name : std::string("+") + name;
            return set;
        };
        // Reading also clears the triggers, so each later check sees just what the event before it
        // fired.
        EXPECT_EQ(fired(), row.atCreation);
        // No frame is run between the event and the check, so the listeners have to react within
        // this call.
        Tarnel::Managers::EventManager::TriggerEvent(Tarnel::Managers::EventNames::kPlayStart);
        EXPECT_EQ(fired(), row.atPlayStart);
        Tarnel::Managers::EventManager::TriggerEvent(Tarnel::Managers::EventNames::kPlayEnd);
        EXPECT_EQ(fired(), row.atPlayEnd);
        // Play has ended and all triggers have been read, so anything found after the next event
        // could only come from a carrier still listening.
        object.SetActive(false);
        Tarnel::Managers::EventManager::TriggerEvent(Tarnel::Managers::EventNames::kPlayStart);
        EXPECT_EQ(fired(), "") << "a switched-off carrier no longer listens";
    }
}

TEST(SceneProps, AFakeHoleFitsItsHoleAndTheRimUnderIt) {
    Testing::TestWorld world;
    Engine::SceneObject& object = world.Create("fake hole");
    object.SetActive(false);
    auto& hole = object.AddComponent<Tarnel::Game::FakeHole>();
    hole.m_Size = {2.0f, 0.5f, 3.0f};
    Engine::SceneObject& holeObject = world.Create("hole", &object.GetTransform());
    hole.m_Hole = &holeObject;
    Engine::SceneObject& rimObject = world.Create("rim", &object.GetTransform());
    Engine::SceneObject& postObject = world.Create("post", &object.GetTransform());
    Engine::Transform& rim = rimObject.GetTransform();
    Engine::Transform& other = postObject.GetTransform();
    // Moved off the origin so that a wrongly refitted post shows in its position as well as in its
    // scale.
    other.SetLocalPosition({5.0f, 0.0f, 0.0f});
    // Order matters: the first entry is fitted as the rim and the second is left as it is.
    hole.m_FrameObjects = {&rimObject, &postObject};
    object.SetActive(true);
    EXPECT_EQ(holeObject.GetTransform().LocalScale(), glm::vec3(2.0f, 0.5f, 3.0f));
    // Half the hole's height below its centre: 0.5 / 2 = 0.25.
    EXPECT_EQ(rim.LocalPosition(), glm::vec3(0.0f, -0.25f, 0.0f)) << "under the hole's middle";
    // With a thickness of 0.15, which the test leaves at its default, the rim is 2 + 0.15 wide,
    // 0.15 high and 3 + 0.15 deep. The small tolerance absorbs rounding in those sums.
    EXPECT_LT(glm::length(rim.LocalScale() - glm::vec3(2.15f, 0.15f, 3.15f)), 1e-5f)
        << "the thickness wider, the thickness high";
    EXPECT_EQ(other.LocalPosition(), glm::vec3(5.0f, 0.0f, 0.0f)) << "only the first frame object is the rim";
    EXPECT_EQ(other.LocalScale(), glm::vec3(1.0f));
}

TEST(SceneProps, APlaceholderPutsACopyOfItsTemplateUnderItsParent) {
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    world.Runtime().GetAssets().LoadFolder("Programming/Assets");  // the tree's materials
    Engine::SceneObject& parent = world.Create("track side");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    Engine::SceneObject& object = world.Create("placeholder");
    object.SetActive(false);
    auto& placeholder = object.AddComponent<Tarnel::Game::PlaceholderScript>();
    placeholder.m_InstantiatePrefab.name = "Level/Tree";
    placeholder.m_Transform = &parent;
    placeholder.m_VectorPosition = {1.0f, 2.0f, 3.0f};
    object.SetActive(true);
    // No frame has run, so the copy is made during activation. The ASSERT protects the Child(0)
    // access below.
    ASSERT_EQ(parent.GetTransform().ChildCount(), 1u);
    const Engine::Transform& copy = *parent.GetTransform().Child(0);
    EXPECT_EQ(copy.LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    // The offset is local to the parent: 10 + 1 = 11 on x. A copy placed in world space would
    // stand at x = 1.
    EXPECT_EQ(copy.Position(), glm::vec3(11.0f, 2.0f, 3.0f));

    // Created active and without a template name, so the message has to be logged while the
    // component is being added.
    Engine::SceneObject& empty = world.Create("empty placeholder");
    empty.AddComponent<Tarnel::Game::PlaceholderScript>();
    EXPECT_TRUE(world.Logged("placeholder 'empty placeholder' has no template to place"));
}

}  // namespace
