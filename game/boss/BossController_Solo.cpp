/*
 * Registers the solo boss, which fights entirely through the inherited BossController behaviour.
 */
#include "game/boss/BossController_Solo.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Solo)
