/*
 * Registers the weapon list asset type with the engine's reflection.
 */
#include "game/weapons/WeaponDataList.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Tarnel::Game::WeaponDataList)
