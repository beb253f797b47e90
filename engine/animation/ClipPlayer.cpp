#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <sstream>

#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(Engine::ClipPlayer)

namespace Engine {

namespace {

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
    for (std::size_t i = 0; i < m_Rules.size(); ++i) {
        if (!RuleIsUsable(m_Rules[i])) continue;
        (m_Rules[i].m_Type == AnimatorParameterType::Trigger ? m_triggerRules : m_stateRules).push_back(i);
    }
    m_places.assign(m_Rules.size(), 0);
    if (!m_SpeedParameter.empty() && !(m_Animator && m_Animator->HasParameter(m_SpeedParameter, AnimatorParameterType::Float))) {
        Log::Get().Warning("clip player on '" + ObjectName() + "': its animator has no Float parameter '" +
                           m_SpeedParameter + "' for the playback speed; it plays at the animator's speed");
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
        case AnimatorParameterType::Int: return (p ? p->m_Int : 0) == static_cast<int>(std::lround(rule.m_Value));
        case AnimatorParameterType::Bool: return (p && p->m_Bool) == (rule.m_Value != 0.0f);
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
        parameter = p ? p->m_Float : 0.0f;
    }
    return m_Animator->m_Speed * parameter;
}

void ClipPlayer::OnAfterFrame() {
    if (m_Animator && !m_Animator->IsActiveAndEnabled()) return;
    if (!m_final && m_Animator) {
        const int trigger = TakeTrigger();
        const int state = HoldingStateRule();
        if (trigger != kNoRule) {
            const ClipRule& rule = m_Rules[static_cast<std::size_t>(trigger)];
            Play(rule.m_Clip, true, rule.m_Final);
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
    m_blendElapsed += delta;
    const float length = std::max(m_clip->m_Length, 0.0f);
    if (m_clip->m_Loop && length > 0.0f) {
        m_time = std::fmod(m_time, length);
    } else if (m_time >= length) {
        m_time = length;
        if (m_triggered && !m_final) {
            ApplyPose();
            Play(StateClip(m_stateRule), false, false);
            return;
        }
    }
    ApplyPose();
}

void ClipPlayer::Play(const Handle<AnimationClip>& clip, bool triggered, bool final) {
    for (Bone& bone : m_bones) {
        if (!bone.object) continue;
        const Transform& t = bone.object->GetTransform();
        bone.from = {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    }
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
    std::vector<bool> moving(m_bones.size(), false);
    for (std::size_t i = 0; i < m_trackBones.size(); ++i)
        if (m_trackBones[i] >= 0 && ClipTrackMoves(m_clip->m_Tracks[i])) moving[static_cast<std::size_t>(m_trackBones[i])] = true;
    m_still.clear();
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

void ClipPlayer::AddTrack(std::size_t index, Pose& target) const {
    const ClipTrack& track = m_clip->m_Tracks[index];
    if (!track.m_Position.empty()) target.position += AnimationClip::SampleVector(track.m_Position, m_time);
    if (!track.m_Rotation.empty())
        target.rotation *= AnimationClip::SampleRotation(track.m_Rotation, m_trackTurns[index], m_time);
    if (!track.m_Scale.empty()) target.scale *= AnimationClip::SampleVector(track.m_Scale, m_time);
}

int ClipPlayer::BoneFor(const std::string& path) {
    const auto known = std::find_if(m_bones.begin(), m_bones.end(), [&](const Bone& b) { return b.path == path; });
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
    const float weight = m_BlendTime > 0.0f ? std::min(m_blendElapsed / m_BlendTime, 1.0f) : 1.0f;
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
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        if (!m_bones[i].object) continue;
        Transform& t = m_bones[i].object->GetTransform();
        t.SetLocalPosition(m_applied[i].position);
        t.SetLocalRotation(m_applied[i].rotation);
        t.SetLocalScale(m_applied[i].scale);
    }
}

}  // namespace Engine
