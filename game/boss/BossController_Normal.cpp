/*
 * Registers the plain boss, which runs on BossController's behaviour unchanged.
 */
#include "game/boss/BossController_Normal.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::BossController_Normal)
