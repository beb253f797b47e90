#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/handle/Handle.h"

namespace Engine {

// A volume stage of a mixer that code may change by name, in decibels.
struct AudioMixerParameter {
    std::string m_Name;
    float m_Value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(AudioMixerParameter, (), (m_Name, m_Value))

// A mix bus: the sources that output to it are scaled by each of its exposed volume stages,
// then by the bus it outputs to in turn. The game's settings silence the game through one
// exposed stage ("mastervol": 0 dB is full level, -80 dB and below is silence).
class AudioMixer : public DataAsset {
public:
    static constexpr float kSilentDecibels = -80.0f;

    using DataAsset::DataAsset;

    std::vector<AudioMixerParameter> m_ExposedParameters;
    Handle<AudioMixer> m_Output;  // the parent bus; none for the master bus

    // False, with a warning naming the mixer, when no exposed parameter has that name.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;

    // The linear factor this bus and the buses above it apply to a source.
    float Gain() const;

    static float DecibelsToGain(float decibels);

    BOOST_DESCRIBE_CLASS(AudioMixer, (), (m_ExposedParameters, m_Output), (), ())
};

}  // namespace Engine
