#pragma once

#include <boost/describe.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace Engine {

// One key of a clip channel, relative to the object's rest pose, so one clip moves figures of any
// proportions: a position is added to the rest position, a rotation turns from the rest rotation,
// a scale multiplies the rest scale.
struct ClipKey {
    float m_Time = 0.0f;       ///< seconds from the clip's start
    glm::vec3 m_Value{0.0f};   ///< position offset, Euler rotation (degrees) or scale factor, by channel
};
BOOST_DESCRIBE_STRUCT(ClipKey, (), (m_Time, m_Value))

// The keys of one object of the animated figure. A channel left empty leaves that part of the
// object's transform at its rest value.
struct ClipTrack {
    std::string m_Path;                 ///< child names from the player's object, '/'-separated; "" is itself
    std::vector<ClipKey> m_Position;    ///< added to the rest local position
    std::vector<ClipKey> m_Rotation;    ///< Euler degrees, turned from the rest local rotation
    std::vector<ClipKey> m_Scale;       ///< factors of the rest local scale
};
BOOST_DESCRIBE_STRUCT(ClipTrack, (), (m_Path, m_Position, m_Rotation, m_Scale))

// A keyframed motion of a figure's parts (a run cycle, a scream, a fall), played by a
// ClipPlayer. Keys are held in time order; between two keys the value eases in and out, so a
// two-key swing reads as a pendulum; before the first and after the last key it holds.
class AnimationClip : public DataAsset {
public:
    float m_Length = 1.0f;  ///< seconds; a looping clip wraps here, a one-shot clip ends here
    bool m_Loop = true;
    std::vector<ClipTrack> m_Tracks;

    using DataAsset::DataAsset;

    static glm::vec3 SampleVector(const std::vector<ClipKey>& keys, float time);

    // A rotation key made ready for sampling: the key as a rotation and, toward the next key,
    // what a spherical blend works out from the pair alone (the next key taken the short way,
    // whether the two are close enough to blend straight, the angle between them and its sine).
    struct Turn {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat toward{1.0f, 0.0f, 0.0f, 0.0f};
        float angle = 0.0f;
        float sinAngle = 1.0f;
        bool straight = true;
    };
    // Rotation keys are Euler degrees; between keys the rotation turns the short way, as
    // glm::slerp turns it, to the bit. `turns` holds the keys made ready (Turns), worked out once
    // rather than at every sample.
    static std::vector<Turn> Turns(const std::vector<ClipKey>& keys);
    static glm::quat SampleRotation(const std::vector<ClipKey>& keys, const std::vector<Turn>& turns, float time);

    BOOST_DESCRIBE_CLASS(AnimationClip, (DataAsset), (m_Length, m_Loop, m_Tracks), (), ())
};

}  // namespace Engine
