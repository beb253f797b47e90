#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "game/core/singleton/SingletonComponent.h"

namespace Tarnel::Managers {

// Applies the debug settings at boot and jumps to a level for the testers.
class PerformanceManager : public Core::Utilities::SingletonComponent<PerformanceManager> {
public:
    Engine::Handle<Engine::SceneObject> m_FPSCounter;
    ENGINE_NOTE(PerformanceManager, m_FPSCounter, "the frame-rate label, shown while the remote debug console is on",
                "")
    Engine::Handle<Engine::SceneObject> m_DebugConsole;
    ENGINE_NOTE(PerformanceManager, m_DebugConsole, "kept for the designers; nothing reads it", "")

    static constexpr const char* kBootScene = "LoaderScene";

    // Once the remote values are ready: the frame-rate label and the debug panel follow the
    // remote m_DebugConsole flag.
    void Setup();
    // Restarts the game from boot at the one-based `level`, saving the player data first.
    static void LoadLevel(std::int32_t level);

    BOOST_DESCRIBE_CLASS(PerformanceManager, (Engine::Component),
                         (m_FPSCounter, m_DebugConsole), (), ())
};

}  // namespace Tarnel::Managers
