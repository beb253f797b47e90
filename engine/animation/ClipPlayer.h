#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/render/Camera.h"

namespace Engine {

// When a clip plays: a trigger parameter that was set (the player takes it), or an integer, bool
// or float parameter standing at a value. Trigger rules play their clip once over whatever the
// state rules chose; the first state rule that holds picks the clip that plays the rest of the
// time.
struct ClipRule {
    std::string m_Parameter;
    AnimatorParameterType m_Type = AnimatorParameterType::Int;
    float m_Value = 0.0f;  ///< Int: equal to it; Bool: true when non-zero; Float: at least it; Trigger: unused
    Handle<AnimationClip> m_Clip;
    bool m_Final = false;  ///< once played, the figure keeps this clip's last pose for good (a death)
};
BOOST_DESCRIBE_STRUCT(ClipRule, (), (m_Parameter, m_Type, m_Value, m_Clip, m_Final))

// Whether a figure no camera can see is posed. Culled, its clips keep their time and rules, but
// its parts are left where they stand until a camera may see them, and are then posed as they
// would have been all along: for figures whose parts only their renderers read.
enum class ClipCulling { AlwaysAnimate = 0, CullUpdateTransforms = 1 };
BOOST_DESCRIBE_ENUM(ClipCulling, AlwaysAnimate, CullUpdateTransforms)

// Plays keyframed clips on an object's children as its animator's parameters say: a run loop
// while "AnimState" is 2, a scream when the "Scream" trigger is set. Switching clips blends from
// the pose on screen, and parts the new clip leaves alone return to their rest pose.
class ClipPlayer : public Component {
public:
    Handle<Animator> m_Animator;         ///< whose parameters it follows; unset: the animator on its own object
    Handle<AnimationClip> m_DefaultClip; ///< plays when no state rule holds
    std::vector<ClipRule> m_Rules;       ///< in priority order
    std::string m_SpeedParameter;        ///< a float parameter scaling playback (empty: none)
    float m_BlendTime = 0.15f;           ///< seconds to blend into a new clip
    ClipCulling m_CullingMode = ClipCulling::AlwaysAnimate;
    ENGINE_NOTE(ClipPlayer, m_CullingMode,
                "CullUpdateTransforms: parts are posed only while a camera may see them (nothing else may read them)", "")

    void OnStart() override;
    void OnAfterFrame() override;
    // A player that stops owing a pose writes it first, so a figure shown later holds the last one.
    void OnDisabled() override;

    const AnimationClip* CurrentClip() const { return m_clip.Get(); }
    float ClipTime() const { return m_time; }

    BOOST_DESCRIBE_CLASS(ClipPlayer, (Component),
                         (m_Animator, m_DefaultClip, m_Rules, m_SpeedParameter, m_BlendTime, m_CullingMode), (), ())

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    // One animated child: where it rests, and where it stood when the current clip began.
    struct Bone {
        std::string path;
        Handle<SceneObject> object;
        Pose rest;
        Pose from;
    };

    static constexpr int kNoRule = -1;
    static constexpr int kNotChosen = -2;

    bool RuleIsUsable(const ClipRule& rule) const;
    bool StateRuleHolds(std::size_t rule) const;
    int TakeTrigger();
    int HoldingStateRule() const;
    const Handle<AnimationClip>& StateClip(int rule) const;
    void Play(const Handle<AnimationClip>& clip, bool triggered, bool final);
    int BoneFor(const std::string& path);
    void FindStillBones();
    // Adds a track of the current clip, sampled at the clip's time, to a bone's pose.
    void AddTrack(std::size_t track, Pose& target) const;
    void ApplyPose();
    // ApplyPose, or, for a culled figure no camera may see, the pose owed until one may.
    void PoseIfSeen();
    void SettleOwedPose();
    bool MayBeSeen();
    // How far from its object's origin the figure's drawn parts can reach while the current clip
    // plays (in the object's own units), and in which layers they are drawn.
    void FindReach();
    float PlaybackSpeed() const;

    // The rules whose parameter is declared with their type, in rule order: triggers, and states.
    std::vector<std::size_t> m_triggerRules;
    std::vector<std::size_t> m_stateRules;
    // Per rule, and for the speed parameter: where the animator keeps it (Animator::Lookup).
    mutable std::vector<std::size_t> m_places;
    mutable std::size_t m_speedPlace = 0;
    Handle<AnimationClip> m_clip;
    float m_time = 0.0f;
    float m_blendElapsed = 0.0f;
    int m_stateRule = kNotChosen;    // the state rule last seen holding
    bool m_triggered = false;        // the current clip came from a trigger and returns when done
    bool m_final = false;
    std::vector<Bone> m_bones;
    std::vector<int> m_trackBones;   // per track of the current clip: its bone, or -1
    std::vector<std::vector<AnimationClip::Turn>> m_trackTurns;  // per track of the current clip: its rotation keys turned
    std::vector<Pose> m_still;       // per bone: its pose before blending where the clip holds it still, else its rest
    std::vector<std::size_t> m_movingTracks;  // the current clip's tracks on bones that move, in order
    std::vector<std::size_t> m_movingBones;   // the bones those tracks move
    std::vector<Pose> m_targets;     // per bone, this frame's pose before blending; kept to spare allocations
    // What the last ApplyPose wrote, and at which clip time and blend weight: a clip that stands
    // still (ended, or played at speed 0) writes the same pose again without sampling.
    std::vector<Pose> m_applied;
    bool m_appliedValid = false;
    float m_appliedTime = 0.0f;
    float m_appliedWeight = 0.0f;
    // For a culled figure: whether the parts still wait for the current pose, the reach found for
    // the current clip, with its parts as they stood when it began (negative: no bound, always
    // posed), and the cameras switched on when they were last looked for.
    bool m_poseOwed = false;
    bool m_reachFound = false;
    float m_reach = -1.0f;
    std::uint32_t m_reachLayers = 0;
    std::vector<Handle<Camera>> m_cameras;
    std::uint64_t m_camerasFound = ~std::uint64_t{0};
};

}  // namespace Engine
