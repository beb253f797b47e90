/*
 * Registers the hat marker, whose whole state is one flag.
 */
#include "game/props/IHatObject.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::IHatObject)
