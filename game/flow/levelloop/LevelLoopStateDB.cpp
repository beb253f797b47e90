/*
 * Registers the level-loop state list as an asset with the engine.
 */
#include "game/flow/levelloop/LevelLoopStateDB.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Tarnel::LevelLoop::LevelLoopStateDB)
