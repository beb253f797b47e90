/*
 * Registers the weapon asset type with the engine's reflection.
 */
#include "game/weapons/WeaponData.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Tarnel::Game::WeaponData)
