/*
 * Registers the sound clip asset type with the engine's reflection.
 */
#include "engine/audio/AudioClip.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_ASSET(Engine::AudioClip)
