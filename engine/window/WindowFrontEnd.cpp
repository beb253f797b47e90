#include "engine/window/WindowFrontEnd.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/adpanel/LocalAdPanel.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/debug/DebugPanel.h"
#include "engine/haptics/RumbleHaptics.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/sdk/LocalAdNetwork.h"
#include "engine/window/WindowInputSource.h"

namespace Engine {

namespace {

// Content is tuned for a phone's density; a window of another height keeps the same feel by
// scaling it, so a drag across the window moves as far as one across the phone.
float DpiFor(glm::ivec2 frame) {
    return Input::kDefaultDpi * static_cast<float>(frame.y) / static_cast<float>(Input::kDefaultScreenHeight);
}

// Software rendering is bound by the pixels it fills: past a phone-sized budget a frame is drawn
// smaller and scaled up on the way to the window.
float RenderScaleFor(glm::ivec2 frame, const std::optional<float>& chosen) {
    if (chosen) return *chosen;
    const float pixels = static_cast<float>(frame.x) * static_cast<float>(frame.y);
    const float budget = static_cast<float>(FrontEndOptions::kDefaultDrawnPixels);
    return pixels > budget ? std::sqrt(budget / pixels) : 1.0f;
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(Runtime& runtime, FrontEndOptions options)
    : m_runtime(runtime), m_options(std::move(options)), m_window(m_options.window) {
    auto backend = std::make_unique<GlRenderBackend>(m_options.contentRoot);
    m_backend = backend.get();
    m_runtime.SetRenderBackend(std::move(backend));
    m_input = std::make_shared<WindowInputSource>(m_window);
    m_debugPanel = std::make_unique<DebugPanel>(m_window.NativeWindow(), m_window.GlContext(), m_runtime.GetDebugOptions());
    m_input->SetEventTaker([panel = m_debugPanel.get()](const SDL_Event& event) { return panel->HandleEvent(event); });
    m_runtime.GetInput().AddSource(m_input);
    FollowWindowSize();
    m_runtime.SetHaptics(std::make_unique<RumbleHaptics>());
    if (m_options.audio) {
        try {
            m_runtime.SetAudioBackend(std::make_unique<MixerAudioBackend>(m_options.contentRoot / "sounds"));
        } catch (const AudioDeviceError& error) {
            Log::Get().Warning(std::string(error.what()) + "; the game plays silent");
        }
    }
    // A window shows the local network's ads for their time, where headless they answer at once.
    m_ads = m_runtime.GetSdk().GetLocalAds();
    if (m_ads) {
        m_ads->SetDisplayed(true);
        m_adPanel = &LocalAdPanel::Create(m_runtime.GetWorld(), *m_ads).GetSceneObject();
    }
}

WindowFrontEnd::~WindowFrontEnd() {
    if (m_adPanel) m_runtime.GetWorld().DestroyNow(*m_adPanel);
    if (m_ads) m_ads->SetDisplayed(false);
    m_runtime.GetInput().RemoveSource(*m_input);
    m_input->SetEventTaker({});
    m_debugPanel.reset();
    m_runtime.SetAudioBackend(std::make_unique<NullAudioBackend>());
    m_runtime.SetHaptics(std::make_unique<RecordingHaptics>());
    // The GL objects go while the window's context is still current.
    m_runtime.SetRenderBackend(std::make_unique<NullRenderBackend>());
}

void WindowFrontEnd::FollowWindowSize() {
    const glm::ivec2 frame = m_options.frameSize.value_or(m_window.DrawableSize());
    const float scale = RenderScaleFor(frame, m_options.renderScale);
    if (frame != m_backend->FrameSize() || scale != m_backend->RenderScale() ||
        m_runtime.GetInput().ScreenSize() != frame) {
        m_backend->SetFrameSize(frame, scale);
        m_input->SetFrameSize(frame);
        m_runtime.GetInput().SetScreen(frame.x, frame.y, DpiFor(frame));
    }
}

bool WindowFrontEnd::Frame() {
    FollowWindowSize();
    m_runtime.Frame();
    m_backend->PresentTo(m_window.DrawableSize());
    m_debugPanel->Draw();
    m_window.Present();
    return !m_window.CloseRequested();
}

int WindowFrontEnd::Run(std::optional<int> frames, const std::function<bool()>& keepRunning) {
    m_framesRun = 0;
    m_frameSeconds = m_slowestFrame = 0.0;
    bool open = true;
    while (open && (!frames || m_framesRun < *frames) && (!keepRunning || keepRunning())) {
        const auto start = std::chrono::steady_clock::now();
        open = Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++m_framesRun;
        m_frameSeconds += seconds;
        m_slowestFrame = std::max(m_slowestFrame, seconds);
    }
    return m_framesRun;
}

glm::ivec2 WindowFrontEnd::FrameSize() const { return m_backend->FrameSize(); }

glm::ivec2 WindowFrontEnd::DrawnSize() const { return m_backend->DrawnSize(); }

float WindowFrontEnd::RenderScale() const { return m_backend->RenderScale(); }

PixelImage WindowFrontEnd::ReadFrame() const { return m_backend->ReadFrame(); }

void WindowFrontEnd::SaveScreenshot(const std::filesystem::path& path) const { ReadFrame().WritePng(path); }

}  // namespace Engine
