#include "engine/loop/Runtime.h"

#include <stdexcept>

#include "engine/platform/LowMemory.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options) : m_options(options) {
    if (g_current) throw std::logic_error("an engine runtime already exists");
    g_current = this;
}

Runtime::~Runtime() { g_current = nullptr; }

Runtime& Runtime::Get() {
    if (!g_current) throw std::logic_error("no engine runtime exists");
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::Frame() {
    if (m_options.fixedFrameTime) return Frame(*m_options.fixedFrameTime);
    const auto now = std::chrono::steady_clock::now();
    const float elapsed = m_lastFrame ? std::chrono::duration<float>(now - *m_lastFrame).count() : 0.0f;
    m_lastFrame = now;
    // A debugger pause or a long load must not turn into one giant step.
    Frame(elapsed > 0.1f ? 0.1f : elapsed);
}

void Runtime::Frame(float realSeconds) {
    m_time.Advance(realSeconds);
    m_input.Poll(m_time.RealTime());
    LowMemory::Get().DeliverRequested();
    m_world.RunStartHooks();
    for (int steps = m_time.TakeFixedSteps(); steps > 0; --steps) {
        m_world.RunPhysicsStepHooks();
        m_physics.Step(m_time.FixedDelta());
    }
    m_world.RunFrameHooks();
    m_routines.ResumeFrameWaits();
    m_world.RunAfterFrameHooks();
    m_render->Render(m_world);
    m_routines.ResumeEndOfFrameWaits();
    m_world.ProcessDestroys();
    m_scenes.Advance();
}

std::uint64_t Runtime::NextSeed() {
    // splitmix64: neighbouring counters give unrelated seeds.
    std::uint64_t z = m_options.seed + ++m_seedsHandedOut * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Runtime::Quit() {
    if (m_hasQuit) return;
    m_hasQuit = true;
    m_quitting.Raise();
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

}  // namespace Engine
