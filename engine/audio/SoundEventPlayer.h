#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"

namespace Engine {

struct SoundEvent;

// Plays the run's sound events while it is enabled, each on the first of its m_PoolSize sources
// that is free (made as children at creation); an event that finds every source busy is dropped,
// so a burst of events never cuts off the sounds already playing.
class SoundEventPlayer : public Component {
public:
    std::int32_t m_PoolSize = 8;
    ENGINE_NOTE(SoundEventPlayer, m_PoolSize, "how many sound events can play at once", "sources")
    std::vector<Handle<AudioSource>> m_Sources;
    ENGINE_STATE(SoundEventPlayer, m_Sources, "the sources it made at creation")

    void OnCreated() override;
    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(SoundEventPlayer, (), (m_PoolSize, m_Sources), (), ())

private:
    void PlayEvent(const SoundEvent& event);
};

}  // namespace Engine
