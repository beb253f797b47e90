/*
 * Looks a state up by name in the state list; a list that has no instance ends in the same error
 * log and null as an unknown name.
 */
#include "game/flow/levelloop/StateLookup.h"

#include <string>

#include "game/core/logger/Logger.h"
#include "game/flow/levelloop/LevelLoopStateDB.h"

namespace Tarnel::LevelLoop {

Core::LevelLoop::State* FindState(const char* name) {
    auto* states = LevelLoopStateDB::Instance();
    Core::LevelLoop::State* state = states ? states->GetItem(name) : nullptr;
    if (!state) Core::Logger::LogError("LevelLoopStateDB", std::string("No state named \"") + name + "\"");
    return state;
}

}  // namespace Tarnel::LevelLoop
