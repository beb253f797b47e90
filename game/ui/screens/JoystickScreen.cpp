/*
 * Registers JoystickScreen with the engine; LevelLoopScreen supplies its showing and hiding.
 */
#include "game/ui/screens/JoystickScreen.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::JoystickScreen)
