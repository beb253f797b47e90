/*
 * Registers the contact-forwarding component with the engine.
 */
#include "game/core/utilities/CollisionEmitter.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Core::CollisionEmitter)
