#include "game/debug/HapticDebugOptions.h"

#include <string>

#include "engine/debug/DebugRegistry.h"
#include "game/core/settings/HapticSettings.h"

namespace Tarnel::Debug {

void HapticDebugOptions::Register(Engine::DebugRegistry& registry) {
    // Off as shipped; the assets are not read before the boot loads them.
    registry.Add({kCategory, "Haptic Sounds", Engine::DebugOptionKind::Bool, "false", 0.0, 0.0, 0.0,
                  [](const std::string& value) {
                      if (auto* haptic = Core::Settings::HapticSettings::Instance())
                          haptic->m_EditorSoundActive = value == "true";
                  }});
}

}  // namespace Tarnel::Debug
