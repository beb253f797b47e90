/*
 * Registers the widget template settings with the engine as an asset type.
 */
#include "game/core/settings/UISettings.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Tarnel::Core::Settings::UISettings)
