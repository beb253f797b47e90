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

std::vector<glm::quat> AnimationClip::Turns(const std::vector<ClipKey>& keys) {
    std::vector<glm::quat> turns;
    turns.reserve(keys.size());
    for (const ClipKey& key : keys) turns.push_back(Transform::FromEuler(key.m_Value));
    return turns;
}

glm::quat AnimationClip::SampleRotation(const std::vector<ClipKey>& keys, const std::vector<glm::quat>& turns,
                                        float time) {
    if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Segment s = Locate(keys, time);
    // Outside the keys both ends are one key: slerp's straight branch gives that key back as it
    // is, which a key of unit length (to rounding) always takes.
    const glm::quat& from = turns[s.from];
    if (s.from == s.to && glm::dot(from, from) > 1.0f - glm::epsilon<float>()) return from;
    return glm::slerp(from, turns[s.to], s.weight);
}

}  // namespace Engine
