#pragma once

#include <boost/describe/class.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/haptics/Haptics.h"
#include "engine/handle/Handle.h"
#include "engine/reflect/FieldNote.h"
#include "game/core/singleton/SingletonScriptableObject.h"

namespace Tarnel::Core::Settings {

// A sound for each kind of vibration, played with it while m_EditorSoundActive is on: a tester
// at a machine that cannot vibrate (a desktop without a game controller) hears where the game
// would have shaken the phone.
class HapticSettings : public Utilities::SingletonScriptableObject<HapticSettings> {
public:
    bool m_EditorSoundActive = false;
    ENGINE_NOTE(HapticSettings, m_EditorSoundActive, "each vibration also plays the sound of its kind", "")
    Engine::Handle<Engine::AudioClip> m_SelectionSound;
    Engine::Handle<Engine::AudioClip> m_HeavySound;
    Engine::Handle<Engine::AudioClip> m_MediumSound;
    Engine::Handle<Engine::AudioClip> m_LightSound;
    Engine::Handle<Engine::AudioClip> m_RigidSound;
    Engine::Handle<Engine::AudioClip> m_SoftSound;
    Engine::Handle<Engine::AudioClip> m_SuccessSound;
    Engine::Handle<Engine::AudioClip> m_WarningSound;
    Engine::Handle<Engine::AudioClip> m_FailSound;

    using SingletonScriptableObject::SingletonScriptableObject;

    // The sound of a kind of vibration; null when none is set.
    Engine::AudioClip* SoundOf(Engine::HapticType type) const;

    BOOST_DESCRIBE_CLASS(HapticSettings, (Utilities::SingletonScriptableObject<HapticSettings>),
                         (m_EditorSoundActive, m_SelectionSound, m_HeavySound, m_MediumSound, m_LightSound,
                          m_RigidSound, m_SoftSound, m_SuccessSound, m_WarningSound, m_FailSound),
                         (), ())
};

}  // namespace Tarnel::Core::Settings
