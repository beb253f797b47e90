/*
 * Registers the haptic settings asset and picks the sound handle that belongs to a vibration kind.
 */
#include "game/core/settings/HapticSettings.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Tarnel::Core::Settings::HapticSettings)

namespace Tarnel::Core::Settings {

Engine::AudioClip* HapticSettings::SoundOf(Engine::HapticType type) const {
    using Engine::HapticType;
    // There is no default label, so a compiler with switch warnings on can point out a kind that
    // has no case here.
    switch (type) {
        case HapticType::Selection: return m_SelectionSound.Get();
        case HapticType::Success: return m_SuccessSound.Get();
        case HapticType::Warning: return m_WarningSound.Get();
        case HapticType::Failure: return m_FailSound.Get();
        case HapticType::LightImpact: return m_LightSound.Get();
        case HapticType::MediumImpact: return m_MediumSound.Get();
        case HapticType::HeavyImpact: return m_HeavySound.Get();
        case HapticType::RigidImpact: return m_RigidSound.Get();
        case HapticType::SoftImpact: return m_SoftSound.Get();
    }
    // A value outside the cases above ends here, with the same null as a kind whose sound is not
    // set.
    return nullptr;
}

}  // namespace Tarnel::Core::Settings
