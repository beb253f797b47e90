/*
 * Registers the pick-up type, which adds nothing to Interactable.
 */
#include "game/runner/interactables/Collectible.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::Collectible)
