/*
 * Registers the wall component, which holds handles and has no behaviour.
 */
#include "game/obstacles/kinds/WallScript.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(WallScript)
