#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/data/DataAsset.h"

namespace Engine {

// A sound file and its length. The length is what the game's timing reads (a clip "ends"
// after it), so it is part of the asset rather than something only the sound device knows.
class AudioClip : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::string m_File;  // relative to the content's sound folder
    float m_Length = 0.0f;  // seconds

    BOOST_DESCRIBE_CLASS(AudioClip, (), (m_File, m_Length), (), ())
};

}  // namespace Engine
