/*
 * Registers the text label component, whose members are defined inline.
 */
#include "engine/ui/TextLabel.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::TextLabel)
