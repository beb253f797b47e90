/*
 * Plays keyed clips on an object and its children, choosing the clip by rules on an animator's
 * parameters. OnStart sorts the usable rules into trigger and state lists; OnAfterFrame picks a
 * clip, advances its time and hands over to PoseIfSeen. Play makes each change of clip: it records
 * the present pose as the start of the blend and builds the track and bone lists that ApplyPose
 * relies on. For a figure that is culled the time runs on but the pose stays owed, until the
 * figure may be seen again or SettleOwedPose applies it.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/object/ComponentCast.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Engine::ClipPlayer)

namespace Engine {

namespace {

// Goes down one name at a time and gives null at the first one not found. Empty names are skipped,
// so "" yields the root itself and "a//b" equals "a/b".
Transform* FindPath(Transform& root, const std::string& path) {
    Transform* at = &root;
    std::stringstream parts(path);
    std::string name;
    while (at && std::getline(parts, name, '/'))
        if (!name.empty()) at = at->Find(name);
    return at;
}

}  // namespace

void ClipPlayer::OnStart() {
    if (!m_Animator) m_Animator = GetSceneObject().GetComponent<Animator>();
    m_triggerRules.clear();
    m_stateRules.clear();
    // The lists hold indices in the order of m_Rules, and both TakeTrigger and HoldingStateRule
    // prefer the earliest, so the order of the rules is their priority.
    for (std::size_t i = 0; i < m_Rules.size(); ++i) {
        if (!RuleIsUsable(m_Rules[i])) continue;
        (m_Rules[i].m_Type == AnimatorParameterType::Trigger ? m_triggerRules : m_stateRules).push_back(i);
    }
    // One remembered place for each rule. Zero is just a first guess, since Lookup checks a place
    // before using it.
    m_places.assign(m_Rules.size(), 0);
    if (!m_SpeedParameter.empty() && !(m_Animator && m_Animator->HasParameter(m_SpeedParameter, AnimatorParameterType::Float))) {
        Log::Get().Warning("clip player on '" + ObjectName() + "': its animator has no Float parameter '" +
                           m_SpeedParameter + "' for the playback speed; it plays at the animator's speed");
        // With the name cleared PlaybackSpeed uses the factor 1; left in place, the missing
        // parameter would read as 0 and stop the clip.
        m_SpeedParameter.clear();
    }
}

// A rule naming a parameter its animator lacks would never hold: say so once, not every frame.
bool ClipPlayer::RuleIsUsable(const ClipRule& rule) const {
    const char* type = boost::describe::enum_to_string(rule.m_Type, "?");
    if (!m_Animator) {
        Log::Get().Warning("clip player on '" + ObjectName() + "' has no animator; its rule on '" + rule.m_Parameter +
                           "' never plays");
        return false;
    }
    if (!m_Animator->HasParameter(rule.m_Parameter, rule.m_Type)) {
        Log::Get().Warning("clip player on '" + ObjectName() + "': its animator has no " + type + " parameter '" +
                           rule.m_Parameter + "'; that rule never plays");
        return false;
    }
    return true;
}

// A parameter that went missing since the start reads as the animator's getters read it: 0.
bool ClipPlayer::StateRuleHolds(std::size_t index) const {
    const ClipRule& rule = m_Rules[index];
    const AnimatorParameter* p = m_Animator->Lookup(rule.m_Parameter, rule.m_Type, m_places[index]);
    switch (rule.m_Type) {
        // The rule's value is a float, so it is rounded to the nearest whole number: 1.9999
        // matches 2.
        case AnimatorParameterType::Int: return (p ? p->m_Int : 0) == static_cast<int>(std::lround(rule.m_Value));
        case AnimatorParameterType::Bool: return (p && p->m_Bool) == (rule.m_Value != 0.0f);
        // A Float rule is a threshold that holds from its value upward, not an equality.
        case AnimatorParameterType::Float: return (p ? p->m_Float : 0.0f) >= rule.m_Value;
        case AnimatorParameterType::Trigger: break;
    }
    return false;
}

// The first set trigger in rule order wins; the others set with it are taken too, so a trigger
// always means "now" and never plays late.
int ClipPlayer::TakeTrigger() {
    int taken = kNoRule;
    if (!m_Animator->AnyTriggerSet()) return taken;
    for (const std::size_t i : m_triggerRules) {
        AnimatorParameter* trigger = m_Animator->Lookup(m_Rules[i].m_Parameter, AnimatorParameterType::Trigger, m_places[i]);
        if (!trigger || !trigger->m_Bool) continue;
        // Where two rules name the same trigger, the first clears it here and the second finds it
        // unset.
        trigger->m_Bool = false;
        if (taken == kNoRule) taken = static_cast<int>(i);
    }
    return taken;
}

int ClipPlayer::HoldingStateRule() const {
    for (const std::size_t i : m_stateRules)
        if (StateRuleHolds(i)) return static_cast<int>(i);
    return kNoRule;
}

const Handle<AnimationClip>& ClipPlayer::StateClip(int rule) const {
    return rule == kNoRule ? m_DefaultClip : m_Rules[static_cast<std::size_t>(rule)].m_Clip;
}

float ClipPlayer::PlaybackSpeed() const {
    if (!m_Animator) return 1.0f;
    float parameter = 1.0f;
    if (!m_SpeedParameter.empty()) {
        const AnimatorParameter* p = m_Animator->Lookup(m_SpeedParameter, AnimatorParameterType::Float, m_speedPlace);
        // A speed parameter that has gone since the start gives 0, which holds the clip where it
        // is; a player with no speed parameter uses 1.
        parameter = p ? p->m_Float : 0.0f;
    }
    return m_Animator->m_Speed * parameter;
}

void ClipPlayer::OnAfterFrame() {
    // An inactive animator pauses the clip. An owed pose is applied first, so the figure stands as
    // it was at the moment of the pause.
    if (m_Animator && !m_Animator->IsActiveAndEnabled()) {
        SettleOwedPose();
        return;
    }
    // Once a final clip plays, the rules are no longer read and triggers are left unconsumed.
    if (!m_final && m_Animator) {
        const int trigger = TakeTrigger();
        const int state = HoldingStateRule();
        if (trigger != kNoRule) {
            const ClipRule& rule = m_Rules[static_cast<std::size_t>(trigger)];
            Play(rule.m_Clip, true, rule.m_Final);
            // The state is recorded though its clip is not playing; otherwise the next frame would
            // see a change of state and cut the triggered clip short at once.
            m_stateRule = state;
        } else if (state != m_stateRule) {
            // A change of state cuts a triggered clip short: a runner that dies mid-scream falls.
            m_stateRule = state;
            const bool final = state != kNoRule && m_Rules[static_cast<std::size_t>(state)].m_Final;
            Play(StateClip(state), false, final);
        }
    } else if (!m_Animator && m_stateRule == kNotChosen) {
        m_stateRule = kNoRule;
        Play(m_DefaultClip, false, false);
    }
    if (!m_clip) return;

    const float delta = GetWorld().GetTime().Delta();
    m_time += delta * PlaybackSpeed();
    // The blend runs on plain frame time, so it finishes even when the playback speed is 0.
    m_blendElapsed += delta;
    const float length = std::max(m_clip->m_Length, 0.0f);
    // A looping clip of length 0 goes to the branch below, because fmod by zero gives no number.
    // Otherwise the overrun is kept: 0.85 s in a clip of 0.8 s becomes 0.05 s.
    if (m_clip->m_Loop && length > 0.0f) {
        m_time = std::fmod(m_time, length);
    } else if (m_time >= length) {
        m_time = length;
        // A triggered clip that has ended hands back to the state's clip, and its last pose is
        // applied or owed first so that the blend starts from it. A final clip or a one-shot state
        // clip stays at its end.
        if (m_triggered && !m_final) {
            PoseIfSeen();
            Play(StateClip(m_stateRule), false, false);
            return;
        }
    }
    PoseIfSeen();
}

void ClipPlayer::OnDisabled() { SettleOwedPose(); }

void ClipPlayer::Play(const Handle<AnimationClip>& clip, bool triggered, bool final) {
    // A new clip blends from the pose that would be on screen.
    SettleOwedPose();
    // The reach depends on the clip's keys and on the poses blended from, and both change here.
    m_reachFound = false;
    for (Bone& bone : m_bones) {
        if (!bone.object) continue;
        const Transform& t = bone.object->GetTransform();
        bone.from = {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    }
    // The new clip goes in after the owed pose is settled, because ApplyPose still needs the old
    // clip with its own track lists.
    m_clip = clip;
    m_time = 0.0f;
    m_blendElapsed = 0.0f;
    m_triggered = triggered;
    m_final = final;
    m_trackBones.clear();
    m_trackTurns.clear();
    m_appliedValid = false;
    if (!m_clip) return;
    for (const ClipTrack& track : m_clip->m_Tracks) {
        // A track without an object still gets an entry, -1, so that m_trackBones and m_trackTurns
        // keep the same indices as the clip's tracks. Bones are kept by index because BoneFor may
        // grow m_bones.
        m_trackBones.push_back(BoneFor(track.m_Path));
        m_trackTurns.push_back(AnimationClip::Turns(track.m_Rotation));
    }
    FindStillBones();
}

namespace {
bool ClipTrackMoves(const ClipTrack& track) {
    return track.m_Position.size() > 1 || track.m_Rotation.size() > 1 || track.m_Scale.size() > 1;
}
}  // namespace

// A bone whose tracks hold one key a channel stands the same all clip long: its pose is worked
// out here once, by the same steps a frame takes. A bone with any moving channel is worked out
// whole every frame, so its steps keep their order.
void ClipPlayer::FindStillBones() {
    // Two tracks can share a bone, so all tracks are checked before any bone counts as still.
    std::vector<bool> moving(m_bones.size(), false);
    for (std::size_t i = 0; i < m_trackBones.size(); ++i)
        if (m_trackBones[i] >= 0 && ClipTrackMoves(m_clip->m_Tracks[i])) moving[static_cast<std::size_t>(m_trackBones[i])] = true;
    m_still.clear();
    // Every known bone starts from its rest pose, also one that an earlier clip moved and this one
    // does not name; that bone eases back to rest.
    for (const Bone& bone : m_bones) m_still.push_back(bone.rest);
    m_movingBones.clear();
    for (std::size_t bone = 0; bone < m_bones.size(); ++bone)
        if (moving[bone]) m_movingBones.push_back(bone);
    m_movingTracks.clear();
    for (std::size_t i = 0; i < m_trackBones.size(); ++i) {
        if (m_trackBones[i] < 0) continue;
        const auto bone = static_cast<std::size_t>(m_trackBones[i]);
        if (moving[bone])
            m_movingTracks.push_back(i);
        else
            AddTrack(i, m_still[bone]);
    }
}

// Adds to whatever the target holds, so the target must start from the rest pose each time. Empty
// channels are skipped, which matters most for scale: sampling no keys gives zero and would
// flatten the bone.
void ClipPlayer::AddTrack(std::size_t index, Pose& target) const {
    const ClipTrack& track = m_clip->m_Tracks[index];
    if (!track.m_Position.empty()) target.position += AnimationClip::SampleVector(track.m_Position, m_time);
    if (!track.m_Rotation.empty())
        target.rotation *= AnimationClip::SampleRotation(track.m_Rotation, m_trackTurns[index], m_time);
    if (!track.m_Scale.empty()) target.scale *= AnimationClip::SampleVector(track.m_Scale, m_time);
}

int ClipPlayer::BoneFor(const std::string& path) {
    const auto known = std::find_if(m_bones.begin(), m_bones.end(), [&](const Bone& b) { return b.path == path; });
    // Reusing the entry keeps the rest pose from the first time the path was asked for; reading it
    // again mid-clip would take an animated pose for the rest. Missing paths are entered too, so
    // each is warned about once.
    if (known != m_bones.end()) return known->object ? static_cast<int>(known - m_bones.begin()) : -1;
    Transform* found = FindPath(GetTransform(), path);
    Bone bone{path, found ? Handle<SceneObject>(found->Owner()) : Handle<SceneObject>(), {}, {}};
    if (found) {
        bone.rest = {found->LocalPosition(), found->LocalRotation(), found->LocalScale()};
        bone.from = bone.rest;
    } else {
        Log::Get().Warning("clip '" + m_clip->Name() + "' on '" + ObjectName() + "': no child object at '" + path +
                           "'; that track is skipped");
    }
    m_bones.push_back(std::move(bone));
    return found ? static_cast<int>(m_bones.size() - 1) : -1;
}

void ClipPlayer::ApplyPose() {
    // With a blend time of 0.2 s and 0.05 s elapsed the weight is 0.25; a blend time of 0 shows
    // the new clip at once.
    const float weight = m_BlendTime > 0.0f ? std::min(m_blendElapsed / m_BlendTime, 1.0f) : 1.0f;
    // The last pose must have had full weight too, since only then does m_applied hold the
    // unblended pose of the still bones.
    if (m_appliedValid && m_appliedWeight >= 1.0f && weight >= 1.0f) {
        // Once the blend is over the clip's own pose shows, without a turn of weight 1, and the
        // bones it holds still keep the pose they were given: only the moving ones are worked out.
        if (m_appliedTime != m_time) {
            for (std::size_t bone : m_movingBones) m_applied[bone] = m_still[bone];
            for (std::size_t i : m_movingTracks) AddTrack(i, m_applied[static_cast<std::size_t>(m_trackBones[i])]);
            m_appliedTime = m_time;
        }
    } else if (!m_appliedValid || m_appliedTime != m_time || m_appliedWeight != weight) {
        std::vector<Pose>& targets = m_targets;
        targets = m_still;
        for (std::size_t i : m_movingTracks) AddTrack(i, targets[static_cast<std::size_t>(m_trackBones[i])]);
        // Bones are added during Play, which also clears m_appliedValid, so this branch resizes
        // the list before the shorter one above can use it.
        m_applied.resize(m_bones.size());
        for (std::size_t i = 0; i < m_bones.size(); ++i) {
            const Pose& from = m_bones[i].from;
            m_applied[i] = weight >= 1.0f ? targets[i]
                                          : Pose{glm::mix(from.position, targets[i].position, weight),
                                                 glm::slerp(from.rotation, targets[i].rotation, weight),
                                                 glm::mix(from.scale, targets[i].scale, weight)};
        }
        m_appliedValid = true;
        m_appliedTime = m_time;
        m_appliedWeight = weight;
    }
    // The transforms are written even when nothing was worked out anew, so a change made to a bone
    // from elsewhere is overwritten.
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        if (!m_bones[i].object) continue;
        Transform& t = m_bones[i].object->GetTransform();
        t.SetLocalPosition(m_applied[i].position);
        t.SetLocalRotation(m_applied[i].rotation);
        t.SetLocalScale(m_applied[i].scale);
    }
}

namespace {

float LargestAxisOf(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
float LengthOf(const glm::vec3& v) { return glm::length(v); }

// No keys give 0, which suits an added offset but not a scale factor; FindReach therefore checks
// for an empty scale channel first.
float FarthestKeyBy(const std::vector<ClipKey>& keys, float (*measure)(const glm::vec3&)) {
    float farthest = 0.0f;
    for (const ClipKey& key : keys) farthest = std::max(farthest, measure(key.m_Value));
    return farthest;
}

}  // namespace

void ClipPlayer::PoseIfSeen() {
    if (m_CullingMode == ClipCulling::CullUpdateTransforms && !MayBeSeen()) {
        m_poseOwed = true;
        return;
    }
    m_poseOwed = false;
    ApplyPose();
}

void ClipPlayer::SettleOwedPose() {
    if (!m_poseOwed) return;
    m_poseOwed = false;
    ApplyPose();
}

// Rotations keep lengths and a blend stays between its ends, so a part can be no farther from
// its parent than its longest offset, at the largest scale its parents reach: the keys bound the
// bones (with the pose each blends from), and the other parts stand as they are.
void ClipPlayer::FindReach() {
    m_reachFound = true;
    m_reach = 0.0f;
    m_reachLayers = 0;
    struct Limits {
        float offset;
        float scale;
    };
    std::vector<std::pair<const Transform*, Limits>> bones;
    for (std::size_t b = 0; b < m_bones.size(); ++b) {
        const Bone& bone = m_bones[b];
        if (!bone.object) continue;
        if (&bone.object->GetTransform() == &GetTransform()) {
            // A negative reach means that no bound is known, and MayBeSeen then answers true.
            m_reach = -1.0f;  // the clip moves the figure's own origin: no bound from it
            return;
        }
        float offset = glm::length(bone.rest.position);
        float scale = LargestAxisOf(bone.rest.scale);
        if (m_clip)
            for (std::size_t t = 0; t < m_trackBones.size(); ++t) {
                if (m_trackBones[t] != static_cast<int>(b)) continue;
                const ClipTrack& track = m_clip->m_Tracks[t];
                // Adding the lengths bounds the sum of the vectors in any direction: a rest offset
                // of 0.5 and a farthest key of 0.2 give at most 0.7.
                offset += FarthestKeyBy(track.m_Position, LengthOf);
                if (!track.m_Scale.empty()) scale *= FarthestKeyBy(track.m_Scale, LargestAxisOf);
            }
        bones.push_back({&bone.object->GetTransform(),
                         {std::max(offset, glm::length(bone.from.position)), std::max(scale, LargestAxisOf(bone.from.scale))}});
    }
    const auto limitsOf = [&](const Transform& part) {
        for (const auto& [transform, limits] : bones)
            if (transform == &part) return limits;
        // A part that is not among the bones counts with its present offset and scale.
        return Limits{glm::length(part.LocalPosition()), LargestAxisOf(part.LocalScale())};
    };
    // From the figure's origin down: each part's distance from it and the stretch of its scales.
    struct Reached {
        const Transform* part;
        float distance;
        float stretch;
    };
    std::vector<Reached> open{{&GetTransform(), 0.0f, 1.0f}};
    while (!open.empty()) {
        const Reached at = open.back();
        open.pop_back();
        for (const auto& component : at.part->Owner().Components()) {
            const Renderer* renderer = ComponentCast<Renderer>(component.get());
            if (!renderer) continue;
            if (renderer->m_Mesh == MeshKind::Named || renderer->m_Mesh == MeshKind::None) {
                m_reach = -1.0f;  // a mesh of no known size
                return;
            }
            m_reach = std::max(m_reach, at.distance + BoundingRadius(renderer->m_Mesh) * at.stretch);
            // Collects the layers that hold a mesh. With no renderer at all the mask stays 0, no
            // camera matches it and the figure counts as unseen.
            m_reachLayers |= 1u << static_cast<unsigned>(at.part->Owner().Layer());
        }
        for (const Transform* child : at.part->Children()) {
            const Limits limits = limitsOf(*child);
            // The parents' stretch applies to the child's offset, the child's own scale to what
            // lies below: distance 1, stretch 2 and offset 0.5 put the child at 2.
            open.push_back({child, at.distance + at.stretch * limits.offset, at.stretch * limits.scale});
        }
    }
}

bool ClipPlayer::MayBeSeen() {
    if (!m_reachFound) FindReach();
    if (m_reach < 0.0f) return true;
    World& world = GetWorld();
    // The camera list is kept between calls and gathered again when the switch count differs from
    // the one last seen.
    if (m_camerasFound != Camera::SwitchCount()) {
        m_camerasFound = Camera::SwitchCount();
        m_cameras.clear();
        for (Camera* camera : world.FindAll<Camera>())
            if (camera->IsActiveAndEnabled()) m_cameras.emplace_back(camera);
    }
    const glm::ivec2 screen = world.GetInput().ScreenSize();
    // A side of 0 counts as 1, so the division is defined without a screen size.
    const float aspect = static_cast<float>(std::max(screen.x, 1)) / static_cast<float>(std::max(screen.y, 1));
    // The reach leaves out the figure's own scale, which is read here on each call. A reach of 2
    // at scale 1.5 gives the radius 2 * 1.5 * 1.1 + 0.5 = 3.8.
    const Transform& transform = GetTransform();
    // The margin covers a drawing surface a pixel off the screen's proportions and a figure or
    // camera that moves a little more before the frame is drawn.
    const float radius = m_reach * LargestAxisOf(transform.LossyScale()) * 1.1f + 0.5f;
    const glm::vec3 centre = transform.Position();
    // One camera is enough, if it still exists, draws a layer the figure has a mesh on and may see
    // the sphere.
    for (const Handle<Camera>& camera : m_cameras)
        if (camera && (static_cast<std::uint32_t>(camera->m_CullingMask) & m_reachLayers) != 0 &&
            camera->Sight(aspect).MaySee(centre, radius))
            return true;
    return false;
}

}  // namespace Engine
