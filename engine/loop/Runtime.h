#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundEvent.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/TemplateLibrary.h"
#include "engine/debug/DebugRegistry.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/input/Input.h"
#include "engine/notify/Notification.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/platform/SeedSequence.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/SdkServices.h"
#include "engine/time/Time.h"

namespace Engine {

struct RuntimeOptions {
    // Headless runs use a fixed frame time so that a run repeats to the frame.
    std::optional<float> fixedFrameTime;
    // Seeds every random stream the engine hands out, so that a seeded run repeats.
    std::uint64_t seed = 0;
    // The designer data: scenes/, templates/ and the asset folders live under it.
    std::filesystem::path contentRoot = {};
};

// The engine of one run: its clocks, objects, routines, physics, input, scenes and renderer,
// and the frame loop that drives them in a fixed order. One exists at a time. It hands its
// services to the world it owns, through which the engine's components reach them; Get() is
// for the app and for game code with no component at hand.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static bool Exists();

    Time& GetTime() { return m_time; }
    RoutineScheduler& GetRoutines() { return m_routines; }
    PhysicsWorld& GetPhysics() { return m_physics; }
    World& GetWorld() { return m_world; }
    Input& GetInput() { return m_input; }
    Random& GetRandom() { return m_random; }
    SceneManager& GetScenes() { return m_scenes; }
    SdkServices& GetSdk() { return m_sdk; }
    AssetLibrary& GetAssets() { return m_assets; }
    TemplateLibrary& GetTemplates() { return m_templates; }
    void SetRenderBackend(std::unique_ptr<RenderBackend> backend) { m_render = std::move(backend); }
    RenderSettings& GetRenderSettings() { return m_renderSettings; }
    AudioBackend& GetAudio() { return *m_audio; }
    void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
    // Headless runs record vibrations (RecordingHaptics); a window shakes game controllers.
    Haptics& GetHaptics() { return *m_haptics; }
    void SetHaptics(std::unique_ptr<Haptics> haptics);
    SoundEventChannel& GetSoundEvents() { return m_soundEvents; }
    DebugRegistry& GetDebugOptions() { return m_debug; }

    // One frame, lasting the fixed frame time, or the real time since the previous frame.
    void Frame();
    void Frame(float realSeconds);
    void RunFrames(int count);

    // The app is about to end (window closed, headless run done): Quit raises Quitting once,
    // while every object still exists, so the game can save.
    Notification<>& Quitting() { return m_quitting; }
    void Quit();
    bool HasQuit() const { return m_hasQuit; }

private:
    void HandServicesToWorld();

    RuntimeOptions m_options;
    SeedSequence m_seeds{m_options.seed};
    // Before the world: sources still hold voices while the world tears down.
    std::unique_ptr<AudioBackend> m_audio = std::make_unique<NullAudioBackend>();
    std::unique_ptr<Haptics> m_haptics = std::make_unique<RecordingHaptics>();
    SoundEventChannel m_soundEvents;
    DebugRegistry m_debug;
    TemplateLibrary m_templates{m_options.contentRoot / "templates"};
    AssetLibrary m_assets{m_options.contentRoot, m_templates};
    Time m_time;
    RoutineScheduler m_routines{m_time};
    PhysicsWorld m_physics;
    World m_world{m_routines, m_time};
    Input m_input;
    Random m_random{m_options.seed};
    SceneManager m_scenes{m_world, m_assets, m_templates, m_options.contentRoot / "scenes"};
    SdkServices m_sdk;
    std::unique_ptr<RenderBackend> m_render = std::make_unique<NullRenderBackend>();
    RenderSettings m_renderSettings;
    std::optional<std::chrono::steady_clock::time_point> m_lastFrame;
    Notification<> m_quitting;
    bool m_hasQuit = false;
};

}  // namespace Engine
