#pragma once

namespace Engine {

class AssetLibrary;
class AudioBackend;
class DebugRegistry;
class Haptics;
class Input;
class PhysicsWorld;
class RenderSettings;
class SeedSequence;
class TemplateLibrary;
struct SoundEvent;
template <class... Args>
class Notification;

// The engine services a world hands its components. Whoever builds the world (the runtime, or a
// test of one module) sets the ones it has; the world names a missing one when it is asked for.
// Only pointers, so that the object module depends on none of the modules behind them.
struct WorldServices {
    PhysicsWorld* physics = nullptr;
    Input* input = nullptr;
    AudioBackend* audio = nullptr;
    Haptics* haptics = nullptr;
    DebugRegistry* debug = nullptr;
    // Clips to play once, for the run's sound-event player.
    Notification<const SoundEvent&>* soundEvents = nullptr;
    RenderSettings* renderSettings = nullptr;
    SeedSequence* seeds = nullptr;
    // What templates are built from, for instantiation at run time.
    AssetLibrary* assets = nullptr;
    TemplateLibrary* templates = nullptr;
};

}  // namespace Engine
