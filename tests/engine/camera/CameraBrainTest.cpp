/*
 * Drives a CameraBrain in a fixed-step test world and checks which VirtualCamera it shows and what
 * its own transform and lens become. Tests set priorities, targets or enabled states on the
 * components, run a number of frames and then read the brain, so a change counts only once a frame
 * has run. Frame counts stand for time: 50 frames are one second. A blend begins on the frame that
 * notices the switch, which still shows the start, so half of a one-second blend takes 1 + 25
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// googletest builds a fresh fixture for each test, so no camera or blend setting carries over.
// Tests that loop over cases make a world per case instead.
class CameraBrainTest : public ::testing::Test {
public:
    Testing::TestWorld world;  // 0.02 s frames
    // Declared after the world because members are initialised in declaration order and this
    // initialiser creates its object in that world.
    CameraBrain& brain = world.Create("Main Camera").AddComponent<CameraBrain>();

    // Hands back the component so that a test can alter it later. Cameras are enabled in the order
    // of the calls, so among equal priorities the one added last is live.
    VirtualCamera& AddCamera(const std::string& name, glm::vec3 position, int priority) {
        SceneObject& object = world.Create(name);
        object.GetTransform().SetPosition(position);
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        camera.m_Priority = priority;
        return camera;
    }
    // Reads the brain's own transform, where the picture ends up. During a blend it differs from
    // the live camera's.
    glm::vec3 Shown() const { return brain.GetTransform().Position(); }
};

// With priorities {2, 2} index 1 wins as the later one; with {1, 9} and the second camera off,
// index 0 wins although 9 is higher.
TEST(CameraBrain, ShowsTheHighestPriorityWithTheLatestEnabledWinningTies) {
    struct Case {
        const char* name;
        std::vector<int> priorities;  // cameras enabled in this order
        std::vector<bool> enabled;
        std::size_t live;
    };
    const Case cases[] = {
        {"highest wins", {1, 5, 3}, {true, true, true}, 1},
        {"tie goes to the later", {2, 2}, {true, true}, 1},
        {"disabled does not count", {1, 9}, {true, false}, 0},
        {"negative priorities still compete", {-3, -1}, {true, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld local;
        CameraBrain& localBrain = local.Create("brain").AddComponent<CameraBrain>();
        std::vector<VirtualCamera*> cameras;
        for (std::size_t i = 0; i < c.priorities.size(); ++i) {
            VirtualCamera& camera = local.Create("cam" + std::to_string(i)).AddComponent<VirtualCamera>();
            camera.m_Priority = c.priorities[i];
            camera.SetEnabled(c.enabled[i]);
            cameras.push_back(&camera);
        }
        local.Frames(1);
        EXPECT_EQ(localBrain.LiveCamera(), cameras[c.live]);
    }
}

// The brain keeps the cameras it found: one that comes or goes after its first frames must count
// from the next frame.
TEST(CameraBrain, CamerasComingAndGoingAfterTheFirstFramesCountAtOnce) {
    // A change applied to a running world that has a live low camera (priority 1) and a disabled
    // high one (priority 5). The lambdas capture nothing, so they convert to plain function
    // pointers and get what they need as arguments.
    struct Change {
        const char* name;
        // Returns the camera that should be live after it.
        VirtualCamera* (*apply)(Testing::TestWorld& world, VirtualCamera& low, VirtualCamera& high);
    };
    const Change changes[] = {
        {"a higher one made",
         [](Testing::TestWorld& w, VirtualCamera&, VirtualCamera&) {
             VirtualCamera& later = w.Create("later").AddComponent<VirtualCamera>();
             later.m_Priority = 9;
             return &later;
         }},
        {"the higher one switched on", [](Testing::TestWorld&, VirtualCamera&, VirtualCamera& high) {
             high.SetEnabled(true);
             return &high;
         }},
        {"the higher one's object hidden, then shown with it switched on",
         [](Testing::TestWorld& w, VirtualCamera&, VirtualCamera& high) {
             high.GetSceneObject().SetActive(false);
             w.Frames(1);
             high.SetEnabled(true);
             high.GetSceneObject().SetActive(true);
             return &high;
         }},
        {"the higher one switched on, then off a frame later",
         [](Testing::TestWorld& w, VirtualCamera& low, VirtualCamera& high) {
             high.SetEnabled(true);
             // Lets the high camera be live for a frame, so switching it off has to take it out
             // again and not merely leave things as they were.
             w.Frames(1);
             high.SetEnabled(false);
             return &low;
         }},
        {"the higher one switched on, then destroyed a frame later",
         [](Testing::TestWorld& w, VirtualCamera& low, VirtualCamera& high) {
             high.SetEnabled(true);
             w.Frames(1);
             // Takes effect at the end of the next frame, so the result is read after two.
             w.World().Destroy(high.GetSceneObject());
             return &low;
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Testing::TestWorld local;
        CameraBrain& localBrain = local.Create("brain").AddComponent<CameraBrain>();
        VirtualCamera& low = local.Create("low").AddComponent<VirtualCamera>();
        low.m_Priority = 1;
        VirtualCamera& high = local.Create("high").AddComponent<VirtualCamera>();
        high.m_Priority = 5;
        high.SetEnabled(false);
        // Puts the brain past its first look for cameras, with the low one live. The assertion
        // below holds this starting point, which the changes rely on.
        local.Frames(2);
        ASSERT_EQ(localBrain.LiveCamera(), &low);
        VirtualCamera* expected = change.apply(local, low, high);
        local.Frames(2);
        EXPECT_EQ(localBrain.LiveCamera(), expected);
    }
}

// Off and on again with no frame between still moves a to the end of the enabling order. Were ties
// settled by creation, b would stay live.
TEST_F(CameraBrainTest, ReenablingACameraMakesItTheLatestAmongEquals) {
    VirtualCamera& a = AddCamera("a", {0, 0, 0}, 1);
    VirtualCamera& b = AddCamera("b", {1, 0, 0}, 1);
    world.Frames(1);
    ASSERT_EQ(brain.LiveCamera(), &b);
    a.GetSceneObject().SetActive(false);
    a.GetSceneObject().SetActive(true);
    world.Frames(1);
    EXPECT_EQ(brain.LiveCamera(), &a);
}

// The switch frame counts as time 0. After it 50 frames reach 1 s, 49 more reach 1.98 s with the
// blend still running, and the last one reaches 2 s, where x is 10 and the blend is over.
TEST_F(CameraBrainTest, BlendReachesTheNewCameraAtTheBlendTimeAndNotBefore) {
    brain.m_DefaultBlend = 2.0f;
    AddCamera("from", {0, 0, 0}, 1);
    VirtualCamera& to = AddCamera("to", {10, 0, 0}, 0);
    world.Frames(1);  // the first camera is cut to
    EXPECT_FLOAT_EQ(Shown().x, 0.0f);

    to.m_Priority = 2;
    world.Frames(1);  // the switch frame shows the start
    EXPECT_FLOAT_EQ(Shown().x, 0.0f);
    EXPECT_TRUE(brain.IsBlending());
    world.Frames(50);  // 1 s: halfway, and an ease in-out is symmetric
    EXPECT_NEAR(Shown().x, 5.0f, 1e-3f);
    world.Frames(49);
    EXPECT_LT(Shown().x, 10.0f);
    EXPECT_TRUE(brain.IsBlending());
    world.Frames(1);  // 2 s after the switch
    EXPECT_FLOAT_EQ(Shown().x, 10.0f);
    EXPECT_FALSE(brain.IsBlending());
}

// With a blend time of zero the frame that notices the switch already shows x = 10, where a
// positive time would still show 0.
TEST_F(CameraBrainTest, BlendTimeZeroCuts) {
    brain.m_DefaultBlend = 0.0f;
    AddCamera("from", {0, 0, 0}, 1);
    VirtualCamera& to = AddCamera("to", {10, 0, 0}, 0);
    world.Frames(1);
    to.m_Priority = 2;
    world.Frames(1);
    EXPECT_FLOAT_EQ(Shown().x, 10.0f);
    EXPECT_FALSE(brain.IsBlending());
}

// A switch in mid-blend starts a new blend of full length from the displayed position. From 5 it
// takes 25 frames to reach 2.5 and 25 more to reach 0; starting from camera b instead would make
// the picture jump to 10.
TEST_F(CameraBrainTest, SwitchingMidBlendContinuesFromWhatIsShown) {
    brain.m_DefaultBlend = 1.0f;
    brain.m_BlendEase = Ease::Linear;
    VirtualCamera& a = AddCamera("a", {0, 0, 0}, 1);
    VirtualCamera& b = AddCamera("b", {10, 0, 0}, 0);
    world.Frames(1);
    b.m_Priority = 2;
    world.Frames(26);  // half way through the blend
    const float before = Shown().x;
    ASSERT_NEAR(before, 5.0f, 1e-3f);

    a.m_Priority = 3;  // back to a, from where the picture is
    world.Frames(1);
    EXPECT_FLOAT_EQ(Shown().x, before);
    world.Frames(25);
    EXPECT_NEAR(Shown().x, before / 2.0f, 1e-3f);
    world.Frames(25);
    EXPECT_FLOAT_EQ(Shown().x, 0.0f);
}

// Both cameras stand at the origin, so only angle and lens change. Half way gives 60 between 40
// and 80, and a yaw of 45 between 0 and 90.
TEST_F(CameraBrainTest, BlendsTheRotationAndFieldOfViewToo) {
    // The brain writes the blended field of view to a Camera on its own object, so the test has to
    // put one there.
    Camera& lens = brain.GetSceneObject().AddComponent<Camera>();
    brain.m_DefaultBlend = 1.0f;
    AddCamera("a", {0, 0, 0}, 1).m_FieldOfView = 40.0f;
    VirtualCamera& b = AddCamera("b", {0, 0, 0}, 0);
    b.m_FieldOfView = 80.0f;
    b.GetTransform().SetEulerAngles({0, 90, 0});
    world.Frames(1);
    b.m_Priority = 2;
    world.Frames(26);
    EXPECT_NEAR(lens.m_FieldOfView, 60.0f, 1e-3f);
    EXPECT_NEAR(brain.GetTransform().EulerAngles().y, 45.0f, 1e-2f);
    world.Frames(25);
    EXPECT_FLOAT_EQ(lens.m_FieldOfView, 80.0f);
    EXPECT_NEAR(brain.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

// The values are read after 25 frames, or 0.5 s. With d = 1 the remaining lag is 0.01^0.5 = 0.1,
// so x reaches 0.9; with d = 0.5 it is 0.01^1 = 0.01, which gives 0.99.
TEST(CameraBrain, DampingLagsTheFollowPerAxis) {
    struct Case {
        const char* name;
        glm::vec3 damping;
        float xAfterHalfSecond;  // the target jumps 1 along x and y
        float yAfterHalfSecond;
    };
    // Damping d makes up 99 % of the lag in d seconds: 0.01^(t/d) of it remains after t.
    const Case cases[] = {
        {"rigid", {0, 0, 0}, 1.0f, 1.0f},
        {"x damped over 1 s, y rigid", {1, 0, 0}, 0.9f, 1.0f},
        {"both damped over 0.5 s", {0.5f, 0.5f, 0}, 0.99f, 0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld local;
        CameraBrain& localBrain = local.Create("brain").AddComponent<CameraBrain>();
        SceneObject& target = local.Create("target");
        VirtualCamera& camera = local.Create("cam").AddComponent<VirtualCamera>();
        camera.m_Follow = target;
        // The target stays unrotated, so the offset lies along the world axes and y has to be read
        // less 2.
        camera.m_FollowOffset = {0, 2, -5};
        camera.m_Damping = c.damping;
        local.Frames(1);
        EXPECT_FLOAT_EQ(camera.GetTransform().Position().z, -5.0f) << "placed without lag at first";

        target.GetTransform().SetPosition({1, 1, 0});
        local.Frames(25);
        EXPECT_NEAR(camera.GetTransform().Position().x, c.xAfterHalfSecond, 1e-3f);
        EXPECT_NEAR(camera.GetTransform().Position().y - 2.0f, c.yAfterHalfSecond, 1e-3f);
        // In the damped rows these agree only if the brain reads the camera after the follow has
        // moved it in the same frame.
        EXPECT_FLOAT_EQ(localBrain.GetTransform().Position().x, camera.GetTransform().Position().x);
    }
}

// At a yaw of 90 degrees the offset (0, 0, -5) turns into (-5, 0, 0) in the world, and looking at
// the target from there means facing +X.
TEST_F(CameraBrainTest, TargetSpaceOffsetTurnsWithTheTargetAndLookAtFacesIt) {
    SceneObject& target = world.Create("target");
    target.GetTransform().SetEulerAngles({0, 90, 0});  // facing +X
    VirtualCamera& camera = AddCamera("cam", {0, 0, 0}, 1);
    camera.m_Follow = target;
    camera.m_LookAt = target;
    camera.m_FollowOffset = {0, 0, -5};  // behind the target
    world.Frames(1);
    EXPECT_NEAR(camera.GetTransform().Position().x, -5.0f, 1e-4f);
    EXPECT_NEAR(camera.GetTransform().Forward().x, 1.0f, 1e-4f);
}

TEST_F(CameraBrainTest, ACameraFacesItsLookAtTargetWheneverItIsShown) {
    SceneObject& target = world.Create("target");
    target.GetTransform().SetPosition({0, 0, 5});
    AddCamera("ahead", {0, 0, 0}, 1);  // looks along +z, as placed
    VirtualCamera& side = AddCamera("side", {0, 0, 0}, 0);
    side.m_LookAt = target;
    brain.m_DefaultBlend = 0.0f;
    world.Frames(3);
    target.GetTransform().SetPosition({5, 0, 0});  // moves while the side camera stands by
    world.Frames(3);

    side.m_Priority = 2;
    world.Frames(1);
    EXPECT_NEAR(brain.GetTransform().Forward().x, 1.0f, 1e-4f) << "cut to: facing where the target is now";

    brain.m_DefaultBlend = 1.0f;
    brain.m_BlendEase = Ease::Linear;
    side.m_Priority = 0;  // back to the camera ahead, blending from the side camera
    world.Frames(1);
    target.GetTransform().SetPosition({-5, 0, 0});
    // The side camera now faces -x and the camera ahead faces +z, so half way is (-0.707, 0,
    // 0.707). A side camera frozen at the switch, when it faced +x, would give +0.707 in x.
    world.Frames(25);  // half way
    const glm::vec3 forward = brain.GetTransform().Forward();
    EXPECT_NEAR(forward.x, -std::sqrt(0.5f), 1e-3f) << "the camera blended from keeps turning to its target";
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-3f);
}

TEST_F(CameraBrainTest, ADestroyedTargetOrCameraLeavesTheLastPicture) {
    SceneObject& target = world.Create("target");
    VirtualCamera& camera = AddCamera("cam", {0, 0, 0}, 1);
    camera.m_Follow = target;
    camera.m_FollowOffset = {0, 0, -5};
    world.Frames(1);
    target.GetTransform().SetPosition({0, 0, 3});
    world.World().Destroy(target);
    world.Frames(1);  // destroyed at the end of this frame
    const glm::vec3 shown = Shown();
    // The rest position for a target at z = 3 is 3 - 5 = -2. Being short of it shows that the
    // camera was still moving, so standing still afterwards is due to the lost target and not to
    // having arrived.
    ASSERT_LT(shown.z, -2.0f) << "still catching up with the target";
    world.Frames(2);
    EXPECT_FLOAT_EQ(Shown().z, shown.z) << "a camera whose target is gone stays put";
    world.World().Destroy(camera.GetSceneObject());
    world.Frames(2);
    // With no camera left the brain reports none and leaves its transform where it was, rather
    // than resetting it.
    EXPECT_EQ(brain.LiveCamera(), nullptr);
    EXPECT_FLOAT_EQ(Shown().z, shown.z);
}

}  // namespace
