#pragma once

namespace Engine {
class DebugRegistry;
}

namespace Tarnel::Debug {

// The testers' "Haptics" category: "Haptic Sounds" makes every vibration also play the sound of
// its kind (the haptic settings' m_EditorSoundActive), for a machine that cannot vibrate.
class HapticDebugOptions {
public:
    static constexpr const char* kCategory = "Haptics";

    static void Register(Engine::DebugRegistry& registry);
};

}  // namespace Tarnel::Debug
