#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/object/Transform.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Engine::AnimationClip)

namespace Engine {

namespace {

// The pair of keys around a time and the eased weight of the second; both indices equal
// outside the keys.
struct Segment {
    std::size_t from = 0;
    std::size_t to = 0;
    float weight = 0.0f;
};

Segment Locate(const std::vector<ClipKey>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const ClipKey& key) { return t < key.m_Time; });
    if (after == keys.begin()) return {};
    const auto to = static_cast<std::size_t>(after - keys.begin());
    if (after == keys.end()) return {to - 1, to - 1, 0.0f};
    const float span = keys[to].m_Time - keys[to - 1].m_Time;
    const float t = span > 0.0f ? glm::clamp((time - keys[to - 1].m_Time) / span, 0.0f, 1.0f) : 1.0f;
    return {to - 1, to, t * t * (3.0f - 2.0f * t)};
}

}  // namespace

glm::vec3 AnimationClip::SampleVector(const std::vector<ClipKey>& keys, float time) {
    if (keys.empty()) return glm::vec3(0.0f);
    const Segment s = Locate(keys, time);
    // Outside the keys both ends are one key, and a mix of a value with itself is that value.
    if (s.from == s.to) return keys[s.from].m_Value;
    return glm::mix(keys[s.from].m_Value, keys[s.to].m_Value, s.weight);
}

std::vector<AnimationClip::Turn> AnimationClip::Turns(const std::vector<ClipKey>& keys) {
    std::vector<Turn> turns(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) turns[i].rotation = Transform::FromEuler(keys[i].m_Value);
    // What glm::slerp works out from the two ends alone, once per pair of neighbours.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        Turn& turn = turns[i];
        glm::quat toward = turns[i + 1].rotation;
        float cosTheta = glm::dot(turn.rotation, toward);
        if (cosTheta < 0.0f) {
            toward = -toward;
            cosTheta = -cosTheta;
        }
        turn.toward = toward;
        turn.straight = cosTheta > 1.0f - glm::epsilon<float>();
        if (!turn.straight) {
            turn.angle = glm::acos(cosTheta);
            turn.sinAngle = glm::sin(turn.angle);
        }
    }
    return turns;
}

glm::quat AnimationClip::SampleRotation(const std::vector<ClipKey>& keys, const std::vector<Turn>& turns, float time) {
    if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Segment s = Locate(keys, time);
    const glm::quat& from = turns[s.from].rotation;
    if (s.from == s.to) {
        // Outside the keys both ends are one key: slerp's straight branch gives that key back as
        // it is, which a key of unit length (to rounding) always takes.
        if (glm::dot(from, from) > 1.0f - glm::epsilon<float>()) return from;
        return glm::slerp(from, from, s.weight);
    }
    // glm::slerp's own arithmetic, with its per-pair part taken from the turn.
    const Turn& turn = turns[s.from];
    const glm::quat& to = turn.toward;
    const float a = s.weight;
    if (turn.straight)
        return glm::quat(glm::mix(from.w, to.w, a), glm::mix(from.x, to.x, a), glm::mix(from.y, to.y, a),
                         glm::mix(from.z, to.z, a));
    return (glm::sin((1.0f - a) * turn.angle) * from + glm::sin(a * turn.angle) * to) / turn.sinAngle;
}

}  // namespace Engine
