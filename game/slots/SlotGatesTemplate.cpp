/*
 * Registers the arrangement component, which holds gate handles and no behaviour.
 */
#include "game/slots/SlotGatesTemplate.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::SlotGatesTemplate)
