/*
 * Drives one run of the engine. Frame() picks the frame's length and passes it to Frame(float),
 * which advances the clocks, polls input, then runs the world's hooks, physics, routines and
 * rendering in a fixed order. The constructor and the audio and haptics setters hand the world
 * pointers to the services. g_current holds the living runtime for Get().
 */
#include "engine/loop/Runtime.h"

#include <stdexcept>

#include "engine/platform/LowMemory.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options) : m_options(options) {
    // A throw here skips the destructor, so g_current still points at the first runtime.
    if (g_current) throw std::logic_error("an engine runtime already exists");
    g_current = this;
    HandServicesToWorld();
}

// This body runs before the members are destroyed, so Get() already throws while the world tears
// down.
Runtime::~Runtime() { g_current = nullptr; }

Runtime& Runtime::Get() {
    if (!g_current) throw std::logic_error("no engine runtime exists");
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::Frame() {
    if (m_options.fixedFrameTime) return Frame(*m_options.fixedFrameTime);
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor and lasts 0 seconds.
    const float elapsed = m_lastFrame ? std::chrono::duration<float>(now - *m_lastFrame).count() : 0.0f;
    m_lastFrame = now;
    // A debugger pause or a long load must not turn into one giant step.
    Frame(elapsed > 0.1f ? 0.1f : elapsed);
}

void Runtime::Frame(float realSeconds) {
    m_time.Advance(realSeconds);
    m_input.Poll(m_time.RealTime());
    m_haptics->Advance(m_time.UnscaledDelta());
    LowMemory::Get().DeliverRequested();
    m_sdk.Advance(m_time.UnscaledDelta());
    m_world.RunStartHooks();
    // A frame may take no fixed step or several; the step hooks run before each one, and all steps
    // finish before the frame hooks.
    for (int steps = m_time.TakeFixedSteps(); steps > 0; --steps) {
        m_world.RunPhysicsStepHooks();
        m_physics.Step(m_time.FixedDelta());
    }
    m_world.RunFrameHooks();
    m_routines.ResumeFrameWaits();
    m_world.RunAfterFrameHooks();
    m_render->Render(m_world);
    m_routines.ResumeEndOfFrameWaits();
    // Destroys wait until rendering and the end-of-frame routines are done with this frame's
    // objects.
    m_world.ProcessDestroys();
    m_scenes.Advance();
}

void Runtime::HandServicesToWorld() {
    m_world.SetServices(WorldServices{.physics = &m_physics,
                                      .input = &m_input,
                                      .audio = m_audio.get(),
                                      .haptics = m_haptics.get(),
                                      .debug = &m_debug,
                                      .soundEvents = &m_soundEvents,
                                      .renderSettings = &m_renderSettings,
                                      .seeds = &m_seeds,
                                      .assets = &m_assets,
                                      .templates = &m_templates});
}

void Runtime::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
    m_audio = std::move(backend);
    // The assignment above destroyed the old backend, so the world must get the new pointer before
    // it plays anything.
    HandServicesToWorld();
}

void Runtime::SetHaptics(std::unique_ptr<Haptics> haptics) {
    m_haptics = std::move(haptics);
    HandServicesToWorld();
}

void Runtime::Quit() {
    if (m_hasQuit) return;
    // Set before raising, so a listener that calls Quit again returns at once.
    m_hasQuit = true;
    m_quitting.Raise();
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

}  // namespace Engine
