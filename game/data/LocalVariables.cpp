/*
 * Registers the build-time settings with the engine as an asset type.
 */
#include "game/data/LocalVariables.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Tarnel::Data::LocalVariables)
