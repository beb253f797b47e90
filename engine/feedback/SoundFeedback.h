#pragma once

#include <boost/describe.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/feedback/Feedback.h"
#include "engine/handle/Handle.h"

namespace Engine {

// Plays a sound on an audio source: m_Clip as a one-shot at m_Volume (times the play
// intensity), or, without a clip, the source's own clip. Stopping the sequence stops the source.
// The step lasts as long as the clip.
class SoundFeedback : public Feedback {
public:
    Handle<AudioSource> m_Source;
    Handle<AudioClip> m_Clip;
    float m_Volume = 1.0f;

    float Duration() const override;

    BOOST_DESCRIBE_CLASS(SoundFeedback, (Feedback), (m_Source, m_Clip, m_Volume), (), ())

protected:
    void OnPlay(const glm::vec3& position, float intensity) override;
    void OnStop(const glm::vec3& position, float intensity) override;
};

}  // namespace Engine
