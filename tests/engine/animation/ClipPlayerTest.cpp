/*
 * Runs clip players in a small test world and checks which clip they choose and how they pose the
 * figure's parts. Tests set animator parameters, step the world by frames of 0.02 s, then read the
 * current clip, the clip time or the transforms. The first group uses one figure from a fixture;
 * the culling group compares a figure that may skip posing with a twin that may not. The last test
 * leaves the player out and holds the sampled rotations to glm::slerp bit for bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimatorParameterType;
using Engine::ClipKey;
using Engine::ClipPlayer;
using Engine::ClipRule;

// One clip moving the figure's arm along x from 0 to `to` over one second.
void MakeArmClip(AnimationClip& clip, float to, bool loop) {
    clip.m_Length = 1.0f;
    clip.m_Loop = loop;
    // A track is a path below the player's object, then its position, rotation and scale keys. An
    // empty list leaves that part of the transform at rest.
    clip.m_Tracks = {{"Body/Arm", {ClipKey{0.0f, {0, 0, 0}}, ClipKey{1.0f, {to, 0, 0}}}, {}, {}}};
}

// A figure (Body/Arm, Body/Leg) with an animator and a clip player; frames of 0.02 s.
class ClipPlayerTest : public testing::Test {
protected:
    // Members are built in this order, and the later ones need the earlier: a child takes its
    // parent's transform, and the animator is added to the finished figure.
    Testing::TestWorld world;
    Engine::SceneObject& figure = world.Create("Figure");
    Engine::SceneObject& body = world.Create("Body", &figure.GetTransform());
    Engine::SceneObject& arm = world.Create("Arm", &body.GetTransform());
    Engine::SceneObject& leg = world.Create("Leg", &body.GetTransform());
    Engine::Animator& animator = figure.AddComponent<Engine::Animator>();
    AnimationClip idle{"Idle"}, run{"Run"}, hit{"Hit"}, death{"Death"}, kick{"Kick"};

    void SetUp() override {
        animator.AddParameter("AnimState", AnimatorParameterType::Int);
        animator.AddParameter("Hit", AnimatorParameterType::Trigger);
        animator.AddParameter("Death", AnimatorParameterType::Trigger);
        animator.AddParameter("Grounded", AnimatorParameterType::Bool);
        animator.AddParameter("Speed", AnimatorParameterType::Float);
        MakeArmClip(idle, 1.0f, true);
        MakeArmClip(run, 2.0f, true);
        MakeArmClip(hit, -1.0f, false);
        MakeArmClip(death, -3.0f, false);
        // The kick turns the leg and has no arm track, while the arm clips have no leg track, so
        // going from one to the other shows what happens to a part the new clip leaves out.
        kick.m_Length = 0.5f;
        kick.m_Loop = false;
        kick.m_Tracks = {{"Body/Leg", {}, {ClipKey{0.0f, {0, 0, 0}}, ClipKey{0.5f, {90, 0, 0}}}, {}}};
        // A rest position other than zero, set before a player is added, so a test can tell an
        // offset from rest apart from an absolute position.
        leg.GetTransform().SetLocalPosition({0, -1, 0});
    }

    // Adds a player to the figure, so a test calls it once. With the default blend of 0 a new clip
    // shows its own pose at once, which lets tests compare exact numbers; the blending test passes
    // its own time.
    ClipPlayer& Player(std::vector<ClipRule> rules, float blend = 0.0f) {
        ClipPlayer& player = figure.AddComponent<ClipPlayer>();
        player.m_DefaultClip = &idle;
        player.m_Rules = std::move(rules);
        player.m_BlendTime = blend;
        return player;
    }
    // The arm rests at x = 0, so this is the clip's offset itself.
    float ArmX() const { return arm.GetTransform().LocalPosition().x; }
};

TEST_F(ClipPlayerTest, StateRulesPickTheClipAndTheDefaultPlaysOtherwise) {
    struct Row {
        const char* name;
        int animState;
        bool grounded;
        float speed;
        const AnimationClip* expected;
    };
    // Rules are tried in list order and the first that holds wins. An Int rule wants the equal
    // value, a Bool rule with 1 wants true, and a Float rule holds from its threshold upward.
    ClipPlayer& player = Player({{"AnimState", AnimatorParameterType::Int, 2, &run},
                                 {"Grounded", AnimatorParameterType::Bool, 1, &hit},
                                 {"Speed", AnimatorParameterType::Float, 5, &death}});
    const Row rows[] = {
        {"nothing holds: the default", 0, false, 0, &idle},
        {"integer equal", 2, false, 0, &run},
        {"earlier rule wins over a later one", 2, true, 9, &run},
        {"bool true", 0, true, 0, &hit},
        {"float below its threshold", 0, false, 4.9f, &idle},
        {"float at its threshold", 0, false, 5, &death},
    };
    for (const Row& row : rows) {
        // One player serves all rows, so each row writes all three parameters; a value left from
        // the row before could otherwise choose the clip.
        SCOPED_TRACE(row.name);
        animator.SetInteger("AnimState", row.animState);
        animator.SetBool("Grounded", row.grounded);
        animator.SetFloat("Speed", row.speed);
        world.Frames(1);
        EXPECT_EQ(player.CurrentClip(), row.expected);
    }
    EXPECT_FALSE(world.Logged("warning: "));
}

TEST_F(ClipPlayerTest, LoopingClipWrapsAndKeysEaseBetweenValues) {
    Player({});
    // The ease is t * t * (3 - 2t): 0.5 gives 0.5 and 0.6 gives 0.648. After 75 frames the clip
    // time is 1.5 s, which wraps to 0.5 and so to the first value again.
    world.Frames(25);  // 0.5 s: half way, where ease in-out meets the straight line
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);
    world.Frames(5);  // 0.6 s: eased, so past the straight line's 0.6
    EXPECT_GT(ArmX(), 0.6f);
    world.Frames(45);  // 1.5 s: wrapped into the second turn
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);
}

TEST_F(ClipPlayerTest, KeysAreOffsetsFromTheRestPoseSoOneClipFitsEveryProportion) {
    Engine::Transform& t = leg.GetTransform();
    t.SetLocalScale({0.2f, 0.5f, 0.2f});
    t.SetLocalEulerAngles({0, 90, 0});
    AnimationClip stretch{"Stretch"};
    stretch.m_Loop = false;
    // Single keys hold for the whole clip. Positions add to rest, (0, -1, 0) + (1, 0, 0); scales
    // multiply it, 0.5 * 2 = 1 in y; the 30 degree turn is applied within the rest turn of 90, so
    // both angles can be read back separately.
    stretch.m_Tracks = {{"Body/Leg", {ClipKey{0, {1, 0, 0}}}, {ClipKey{0, {30, 0, 0}}}, {ClipKey{0, {1, 2, 1}}}}};
    Player({}).m_DefaultClip = &stretch;
    world.Frames(2);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, -1.0f);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.2f);
    const glm::vec3 euler = t.LocalEulerAngles();
    EXPECT_NEAR(euler.y, 90.0f, 0.01f);
    EXPECT_NEAR(euler.x, 30.0f, 0.01f);
}

// The hit lasts 1 s, or 50 frames. It is still current 41 frames after the trigger and over by 56,
// when the state rule, which has held throughout, takes the figure back to the run.
TEST_F(ClipPlayerTest, TriggerPlaysOnceThenTheStateClipReturns) {
    ClipPlayer& player = Player({{"Hit", AnimatorParameterType::Trigger, 0, &hit},
                                 {"AnimState", AnimatorParameterType::Int, 2, &run}});
    animator.SetInteger("AnimState", 2);
    world.Frames(3);
    animator.SetTrigger("Hit");
    world.Frames(1);
    EXPECT_EQ(player.CurrentClip(), &hit);
    EXPECT_FALSE(animator.IsTriggerSet("Hit")) << "the player takes the trigger";
    world.Frames(40);
    EXPECT_EQ(player.CurrentClip(), &hit);
    world.Frames(15);
    EXPECT_EQ(player.CurrentClip(), &run) << "a one-shot clip hands back to the state's clip";
}

// Unlike the test above, the state changes while the hit plays. A one-shot gives way to a new
// state but not to one that was already there.
TEST_F(ClipPlayerTest, StateChangeCutsATriggeredClipShort) {
    ClipPlayer& player = Player({{"Hit", AnimatorParameterType::Trigger, 0, &hit},
                                 {"AnimState", AnimatorParameterType::Int, 2, &run}});
    animator.SetTrigger("Hit");
    world.Frames(5);
    EXPECT_EQ(player.CurrentClip(), &hit);
    animator.SetInteger("AnimState", 2);
    world.Frames(1);
    EXPECT_EQ(player.CurrentClip(), &run);
}

TEST_F(ClipPlayerTest, FinalClipHoldsItsLastPoseWhateverFollows) {
    // The fifth value marks the rule's clip as final: once it starts, neither a state change nor
    // another trigger replaces it.
    ClipPlayer& player = Player({{"Death", AnimatorParameterType::Trigger, 0, &death, true},
                                 {"Hit", AnimatorParameterType::Trigger, 0, &hit},
                                 {"AnimState", AnimatorParameterType::Int, 2, &run}});
    animator.SetTrigger("Death");
    // 1.6 s, well past the clip's 1 s, so the pose checked below is the held last key.
    world.Frames(80);
    animator.SetInteger("AnimState", 2);
    animator.SetTrigger("Hit");
    world.Frames(10);
    EXPECT_EQ(player.CurrentClip(), &death);
    EXPECT_FLOAT_EQ(ArmX(), -3.0f);
    EXPECT_TRUE(animator.IsTriggerSet("Hit")) << "a dead figure takes no more triggers";
}

// The blend starts from the pose the parts really have, not from the start of the old clip. Half
// way through it the leg is between 90 degrees and its rest of 0, so 45, and after the full 0.2 s
// it is at rest.
TEST_F(ClipPlayerTest, NewClipBlendsFromThePoseOnScreenAndUntouchedPartsGoBackToRest) {
    Player({{"AnimState", AnimatorParameterType::Int, 1, &kick}, {"AnimState", AnimatorParameterType::Int, 2, &run}},
           0.2f);
    animator.SetInteger("AnimState", 1);
    world.Frames(30);  // the kick has ended on its last key: leg turned 90 degrees
    const glm::quat kicked = leg.GetTransform().LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(kicked)), 90.0f, 0.1f);

    animator.SetInteger("AnimState", 2);
    world.Frames(5);  // half of the 0.2 s blend
    EXPECT_NEAR(glm::degrees(glm::angle(leg.GetTransform().LocalRotation())), 45.0f, 0.5f);
    world.Frames(5);
    EXPECT_NEAR(glm::degrees(glm::angle(leg.GetTransform().LocalRotation())), 0.0f, 0.1f)
        << "the run has no leg track: the leg returns to its rest rotation";
    EXPECT_FLOAT_EQ(leg.GetTransform().LocalPosition().y, -1.0f) << "rest position kept";
}

TEST_F(ClipPlayerTest, SpeedFollowsTheAnimatorAndItsParameter) {
    ClipPlayer& player = Player({});
    // The named parameter and the animator's own speed multiply: 2.0 * 0.5 = 1, so 10 frames
    // advance the clip by 0.2 s.
    player.m_SpeedParameter = "Speed";
    animator.SetFloat("Speed", 2.0f);
    animator.m_Speed = 0.5f;
    world.Frames(10);
    EXPECT_NEAR(player.ClipTime(), 0.2f, 1e-4f);
    animator.SetEnabled(false);
    world.Frames(10);
    EXPECT_NEAR(player.ClipTime(), 0.2f, 1e-4f) << "a disabled animator holds the figure still";
}

TEST_F(ClipPlayerTest, ParametersStillFollowedByNameAfterTheAnimatorsListChanges) {
    struct Edit {
        const char* name;
        void (*apply)(std::vector<Engine::AnimatorParameter>&);
    };
    // The edits pile up on one list, so their order matters. Grounded begins behind Hit and
    // AnimState and comes to stand before them through the reversal, which is what makes removing
    // it shift both. The reversal and the swap keep the list's length, so a player that noticed
    // changes by length alone would miss them.
    const Edit edits[] = {
        {"one added in front", [](auto& p) { p.insert(p.begin(), {"Extra", AnimatorParameterType::Int}); }},
        {"the list reversed", [](auto& p) { std::reverse(p.begin(), p.end()); }},
        {"one before them removed",
         [](auto& p) { std::erase_if(p, [](const auto& e) { return e.m_Name == "Grounded"; }); }},
        {"their places swapped", [](auto& p) {
             // Whole entries trade places, name and type together, so a remembered position would
             // now lead to a parameter of the wrong type.
             const auto state = std::find_if(p.begin(), p.end(), [](const auto& e) { return e.m_Name == "AnimState"; });
             const auto hitAt = std::find_if(p.begin(), p.end(), [](const auto& e) { return e.m_Name == "Hit"; });
             std::iter_swap(state, hitAt);
         }},
    };
    ClipPlayer& player = Player({{"Hit", AnimatorParameterType::Trigger, 0, &hit},
                                 {"AnimState", AnimatorParameterType::Int, 2, &run}});
    // The edits must come after this, or there would be no earlier lookup to go stale.
    world.Frames(2);  // the player has found its parameters
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.apply(animator.m_Parameters);
        animator.SetInteger("AnimState", 2);
        world.Frames(1);
        EXPECT_EQ(player.CurrentClip(), &run);
        animator.SetTrigger("Hit");
        world.Frames(1);
        EXPECT_EQ(player.CurrentClip(), &hit);
        EXPECT_FALSE(animator.IsTriggerSet("Hit"));
        // A state change cuts the hit short, so the next edit starts from the idle clip.
        animator.SetInteger("AnimState", 0);
        world.Frames(1);
        EXPECT_EQ(player.CurrentClip(), &idle);
    }
    EXPECT_FALSE(world.Logged("warning: "));
}

// Turns about different axes do not commute, so the order of the tracks shows in the result: rest
// first, then the first track, then the second. Rows mix moving and single-key tracks so that
// handling a still track separately cannot change its place in that order.
TEST(ClipPlayerTracks, TracksOnOneBoneTurnItInTheirOrderWhetherTheyMoveOrHoldStill) {
    struct Row {
        const char* name;
        std::vector<ClipKey> first, second;  // rotation keys of two tracks on the leg, in order
    };
    const std::vector<ClipKey> swing = {ClipKey{0.0f, {0, 0, 0}}, ClipKey{1.0f, {80, 0, 0}}};
    const std::vector<ClipKey> held = {ClipKey{0.0f, {0, 70, 0}}};
    const Row rows[] = {
        {"a held turn after a moving one", swing, held},
        {"a held turn before a moving one", held, swing},
        {"two held turns", held, {ClipKey{0.0f, {30, 0, 0}}}},
    };
    // A turn about z, the axis neither track uses, so a rest rotation applied in the wrong place
    // would show too.
    const glm::quat rest = Engine::Transform::FromEuler({0, 0, 20});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Testing::TestWorld local;
        Engine::SceneObject& figure = local.Create("Figure");
        Engine::SceneObject& leg = local.Create("Leg", &figure.GetTransform());
        leg.GetTransform().SetLocalRotation(rest);
        AnimationClip clip{"Turns"};
        clip.m_Tracks = {{"Leg", {}, row.first, {}}, {"Leg", {}, row.second, {}}};
        ClipPlayer& player = figure.AddComponent<ClipPlayer>();  // no animator: the default clip plays
        player.m_DefaultClip = &clip;
        player.m_BlendTime = 0.0f;
        local.Frames(20);
        // Sampling at the player's own time keeps the expected pose right whatever length and
        // looping the clip has by default.
        const float time = player.ClipTime();
        const glm::quat expected = rest * AnimationClip::SampleRotation(row.first, AnimationClip::Turns(row.first), time) *
                                   AnimationClip::SampleRotation(row.second, AnimationClip::Turns(row.second), time);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(leg.GetTransform().LocalRotation(), expected)), 1.0f, 1e-6f);
        // The swing must have left its first key, or it would be no turn at all and its order
        // would not matter. At 0.4 s it stands at 0.352 * 80, about 28 degrees.
        EXPECT_GT(time, 0.3f);
    }
}

// Three mistakes over five frames give exactly three warnings: a parameter that is not declared,
// one declared as Int but asked for as Bool, and a path with no object. Neither faulty rule is
// chosen, and the default clip stays current although its part is missing.
TEST_F(ClipPlayerTest, ContentMistakesWarnOnceNamingTheObject) {
    AnimationClip lost{"Lost"};
    lost.m_Tracks = {{"Body/Tail", {ClipKey{0, {1, 1, 1}}}, {}, {}}};
    ClipPlayer& player = Player({{"Scream", AnimatorParameterType::Trigger, 0, &hit},
                                 {"AnimState", AnimatorParameterType::Bool, 1, &run}});
    player.m_DefaultClip = &lost;
    world.Frames(5);
    EXPECT_TRUE(world.Logged("clip player on 'Figure': its animator has no Trigger parameter 'Scream'"));
    EXPECT_TRUE(world.Logged("clip player on 'Figure': its animator has no Bool parameter 'AnimState'"));
    EXPECT_TRUE(world.Logged("clip 'Lost' on 'Figure': no child object at 'Body/Tail'"));
    // Counts the lines that begin with the prefix, not those that merely contain it.
    const auto warnings = std::count_if(world.LogLines().begin(), world.LogLines().end(),
                                        [](const std::string& line) { return line.rfind("warning: ", 0) == 0; });
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(player.CurrentClip(), &lost);
}

// Stricter than ==: it tells 0 from -0, and a quaternion from its negative.
bool SameRotationBits(const glm::quat& a, const glm::quat& b) { return std::memcmp(&a, &b, sizeof(glm::quat)) == 0; }

// Two figures on one spot play the same clips, one posed always, one culled while no camera sees
// it: the moment a camera may see it, its parts must stand exactly as its twin's.
class CulledFigureTwins {
public:
    Testing::TestWorld world;
    Engine::SceneObject& cameraObject = world.Create("Camera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    AnimationClip idle{"Idle"}, run{"Run"}, kick{"Kick"};

    struct Figure {
        Engine::SceneObject* root;
        Engine::SceneObject* arm;
        Engine::SceneObject* leg;
        Engine::Animator* animator;
        ClipPlayer* player;
    };
    // These initializers run before the constructor's body, when the clips have no tracks yet.
    // Make stores just the clips' addresses, and the body fills them before the first frame. The
    // world and the clips must stay declared above.
    Figure always = Make(Engine::ClipCulling::AlwaysAnimate);
    Figure culled = Make(Engine::ClipCulling::CullUpdateTransforms);

    CulledFigureTwins() {
        // The figures stand at the origin, 10 units ahead of the camera, which looks along +z when
        // unrotated.
        cameraObject.GetTransform().SetPosition({0, 1, -10});
        MakeArmClip(idle, 1.0f, true);
        MakeArmClip(run, 2.0f, true);
        kick.m_Length = 0.5f;
        kick.m_Loop = false;
        // With the arm clips moving position and this one turning and scaling the leg, the twins
        // are compared on all three parts of a transform.
        kick.m_Tracks = {{"Body/Leg", {}, {ClipKey{0.0f, {0, 0, 0}}, ClipKey{0.5f, {90, 0, 0}}}, {ClipKey{0.0f, {1, 1, 1}}, ClipKey{0.5f, {1, 3, 1}}}}};
    }
    void LookAway() { cameraObject.GetTransform().SetRotation(Engine::Transform::FromEuler({0, 180, 0})); }
    void LookBack() { cameraObject.GetTransform().SetRotation(glm::quat(1, 0, 0, 0)); }
    // Both animators get the same state in the same frame, so a later difference can come from the
    // culling alone.
    void SetState(int state) {
        always.animator->SetInteger("AnimState", state);
        culled.animator->SetInteger("AnimState", state);
    }
    static bool SameBits(const Engine::Transform& a, const Engine::Transform& b) {
        return std::memcmp(&a.LocalPosition(), &b.LocalPosition(), sizeof(glm::vec3)) == 0 &&
               SameRotationBits(a.LocalRotation(), b.LocalRotation()) &&
               std::memcmp(&a.LocalScale(), &b.LocalScale(), sizeof(glm::vec3)) == 0;
    }
    bool TwinsAlike() const {
        return SameBits(always.arm->GetTransform(), culled.arm->GetTransform()) &&
               SameBits(always.leg->GetTransform(), culled.leg->GetTransform());
    }

private:
    // Builds one twin. The two differ in nothing but the culling mode.
    Figure Make(Engine::ClipCulling culling) {
        Engine::SceneObject& root = world.Create("Figure");
        Engine::SceneObject& body = world.Create("Body", &root.GetTransform());
        Engine::SceneObject& arm = world.Create("Arm", &body.GetTransform());
        Engine::SceneObject& leg = world.Create("Leg", &body.GetTransform());
        arm.AddComponent<Engine::Renderer>().m_Mesh = Engine::MeshKind::Capsule;
        leg.AddComponent<Engine::Renderer>().m_Mesh = Engine::MeshKind::Box;
        leg.GetTransform().SetLocalPosition({0, -1, 0});
        auto& animator = root.AddComponent<Engine::Animator>();
        animator.AddParameter("AnimState", AnimatorParameterType::Int);
        auto& player = root.AddComponent<ClipPlayer>();
        player.m_DefaultClip = &idle;
        player.m_Rules = {{"AnimState", AnimatorParameterType::Int, 1, &kick}, {"AnimState", AnimatorParameterType::Int, 2, &run}};
        player.m_BlendTime = 0.2f;
        player.m_CullingMode = culling;
        return {&root, &arm, &leg, &animator, &player};
    }
};

TEST(ClipPlayerCulling, AFigureNoCameraSeesIsLeftAloneAndShownAsIfPosedAllAlong) {
    struct Row {
        const char* name;
        void (*whileUnseen)(CulledFigureTwins&);
    };
    const Row rows[] = {
        {"its loop plays on", [](CulledFigureTwins&) {}},
        {"a new clip begins", [](CulledFigureTwins& t) { t.SetState(1); }},
        {"a new clip begins and its blend is cut by another",
         [](CulledFigureTwins& t) {
             t.SetState(1);
             // 0.08 s of a 0.2 s blend, so the second clip has to start from a half-blended pose
             // that was never shown on the culled twin.
             t.world.Frames(4);
             t.SetState(2);
         }},
        {"its player is switched off",
         [](CulledFigureTwins& t) {
             // Switched off on both, after a frame in which the always-posed twin moved and the
             // culled one did not. That missed pose is still owed when the camera returns.
             t.always.player->SetEnabled(false);
             t.culled.player->SetEnabled(false);
         }},
        {"its animator is switched off",
         [](CulledFigureTwins& t) {
             t.always.animator->SetEnabled(false);
             t.culled.animator->SetEnabled(false);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CulledFigureTwins twins;
        twins.world.Frames(7);
        ASSERT_TRUE(twins.TwinsAlike()) << "seen, both are posed";
        twins.LookAway();
        twins.world.Frames(1);
        row.whileUnseen(twins);  // a new clip starts from the pose owed, which is written then
        twins.world.Frames(1);
        // Read after the frame that follows the change, since a new clip may move the arm once in
        // it. From here on the arm has to stay put until the camera turns back.
        const glm::vec3 armLeft = twins.culled.arm->GetTransform().LocalPosition();
        twins.world.Frames(3);
        EXPECT_EQ(twins.culled.arm->GetTransform().LocalPosition(), armLeft) << "unseen, it is not posed";
        twins.LookBack();
        // A single frame has to be enough to catch up. In the row where a new clip begins this is
        // its fifth frame, 0.1 s into the 0.2 s blend, so the blend must be right as well as the
        // clip.
        twins.world.Frames(1);
        EXPECT_TRUE(twins.TwinsAlike()) << "seen again, it stands as its twin";
        // Going on for six more frames shows that clip time and blend caught up too, not just the
        // pose; the blend ends within them.
        twins.world.Frames(6);
        EXPECT_TRUE(twins.TwinsAlike());
    }
}

TEST(ClipPlayerCulling, OnlyACameraThatDrawsTheFigureLayerAndMaySeeItKeepsItPosed) {
    struct Row {
        const char* name;
        void (*place)(CulledFigureTwins&);
        bool posed;
    };
    const Row rows[] = {
        {"in front of the camera", [](CulledFigureTwins&) {}, true},
        // The view is 6.5 wide where the figure stands (60 degrees high, 9:16); its parts reach 2.
        {"just beside the view, near enough for its parts to reach in",
         [](CulledFigureTwins& t) { t.culled.root->GetTransform().SetPosition({4.5f, 1, 0}); }, true},
        {"far beside the view", [](CulledFigureTwins& t) { t.culled.root->GetTransform().SetPosition({20, 1, 0}); }, false},
        {"a camera that draws other layers only", [](CulledFigureTwins& t) { t.camera.m_CullingMask = 1 << 5; }, false},
        {"a camera switched off", [](CulledFigureTwins& t) { t.camera.SetEnabled(false); }, false},
        {"a small figure far beside the view, grown large",
         [](CulledFigureTwins& t) {
             // The root's scale has to count in the reach, which 8 takes from 2 to 16.
             t.culled.root->GetTransform().SetPosition({20, 1, 0});
             t.culled.root->GetTransform().SetLocalScale({8, 8, 8});
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CulledFigureTwins twins;
        row.place(twins);
        twins.world.Frames(2);
        // The idle arm is on the move this early, from about 0.005 at 0.04 s to 0.028 at 0.1 s, so
        // an arm that stays still was not posed.
        const glm::vec3 before = twins.culled.arm->GetTransform().LocalPosition();
        twins.world.Frames(3);
        EXPECT_EQ(twins.culled.arm->GetTransform().LocalPosition() != before, row.posed);
    }
}

// Sampling works the per-pair part of the blend out once per clip: every sample must still be
// glm::slerp's, bit for bit, or figures would drift from the runs recorded before.
TEST(AnimationClipRotation, SamplesAreSlerpsBitForBit) {
    struct Pair {
        const char* name;
        glm::vec3 from, to;  // Euler degrees
    };
    // The rows go through the separate paths of a slerp. 250 degrees gives a negative dot product,
    // so one end is negated and the turn goes 110 degrees the other way; the nearly equal pair has
    // a dot product so close to 1 that glm mixes linearly instead of dividing by a tiny sine.
    const Pair pairs[] = {
        {"a swing", {0, 0, 0}, {40, 0, 0}},
        {"a turn on every axis", {10, -20, 30}, {-35, 60, 5}},
        {"past half a turn: the short way flips the sign", {0, 0, 0}, {0, 250, 0}},
        {"nearly the same: blended straight", {12, 0, 0}, {12.0001f, 0, 0}},
        {"the same key twice", {5, 5, 5}, {5, 5, 5}},
    };
    const float times[] = {0.0f, 0.1f, 0.25f, 0.5f, 0.77f, 1.0f, 1.6f, 2.0f, 2.5f};
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        // There and back, so the second pair is the first with its ends exchanged and needs its
        // own prepared values.
        const std::vector<ClipKey> keys = {{0.0f, pair.from}, {1.0f, pair.to}, {2.0f, pair.from}};
        const std::vector<AnimationClip::Turn> turns = AnimationClip::Turns(keys);
        const glm::quat a = Engine::Transform::FromEuler(pair.from), b = Engine::Transform::FromEuler(pair.to);
        for (float time : times) {
            SCOPED_TRACE(time);
            // The keys ease in and out between them, and hold outside.
            const float local = time < 1.0f ? time : time - 1.0f;
            const float t = glm::clamp(local, 0.0f, 1.0f);
            const float eased = t * t * (3.0f - 2.0f * t);
            // From the last key on, the key's own rotation is expected, not a slerp at 1, whose
            // bits may differ. For 1.6 the local time 0.6 eases to 0.648 on the way back from b to
            // a.
            const glm::quat expected = time >= 2.0f ? a : time < 1.0f ? glm::slerp(a, b, eased) : glm::slerp(b, a, eased);
            EXPECT_TRUE(SameRotationBits(AnimationClip::SampleRotation(keys, turns, time), expected));
        }
    }
}

}  // namespace
