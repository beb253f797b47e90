/*
 * Forwards a level-loop state's run and reset to its action asset, and logs an error under the
 * state's own name when no action is set.
 */
#include "game/flow/levelloop/State.h"

#include "engine/reflect/Registration.h"
#include "game/core/logger/Logger.h"

ENGINE_REGISTER_ASSET(Tarnel::Core::LevelLoop::State)

namespace Tarnel::Core::LevelLoop {

Engine::Routine State::DoAction() {
    if (!m_Action) {
        Logger::LogError(Name(), "Action Can Not Be Null");
        co_await Engine::NextFrame{};
        co_return;
    }
    co_await m_Action->Action();
}

void State::Reset() {
    if (!m_Action) {
        Logger::LogError(Name(), "Action Can Not Be Null");
        return;
    }
    m_Action->Reset();
}

}  // namespace Tarnel::Core::LevelLoop
