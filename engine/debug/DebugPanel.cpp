/*
 * Shows the registry's options in a Dear ImGui window and sends edits back to it. HandleEvent runs
 * first for each SDL event, toggling the panel and telling the game which events to ignore; Draw
 * then builds and renders one ImGui frame. The panel keeps no option values of its own:
 * DrawOptions parses each option's text every frame and hands a changed value to
 * DebugRegistry::Set as text.
 */
#include "engine/debug/DebugPanel.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/debug/DebugRegistry.h"
#include "engine/platform/Log.h"

namespace Engine {

namespace {

// Reads two digits per channel and uses 1.0 for a missing pair: "#FF8000" gives 1, 128/255 (about
// 0.502), 0 and alpha 1.
void HexToColor(const std::string& text, float rgba[4]) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    for (int i = 0; i < 4; ++i) {
        const auto at = static_cast<std::size_t>(i) * 2;
        rgba[i] = at + 2 <= digits.size() ? static_cast<float>(std::strtoul(digits.substr(at, 2).c_str(), nullptr, 16)) / 255.0f
                                          : 1.0f;
    }
}

std::string ColorToHex(const float rgba[4], bool alpha) {
    char text[16];
    // Adding 0.5 rounds to the nearest byte instead of truncating, so a colour survives the trip
    // through HexToColor: 128/255 becomes 128.5, then 128, written "80".
    const auto byte = [](float channel) { return static_cast<unsigned>(channel * 255.0f + 0.5f) & 0xFFu; };
    if (alpha)
        std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(rgba[0]), byte(rgba[1]), byte(rgba[2]), byte(rgba[3]));
    else
        std::snprintf(text, sizeof text, "%02X%02X%02X", byte(rgba[0]), byte(rgba[1]), byte(rgba[2]));
    return text;
}

std::string FloatText(float value) {
    char text[32];
    // %g drops trailing zeros and float noise, so 0.1f is stored as "0.1".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

DebugPanel::DebugPanel(SDL_Window* window, void* glContext, DebugRegistry& registry) : m_registry(registry) {
    IMGUI_CHECKVERSION();
    // The context must exist before the style, IO and backend calls below, which all work on it.
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(1.25f);
    ImGui::GetIO().FontGlobalScale = 1.25f;
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DebugPanel::~DebugPanel() {
    // Torn down in reverse order of setup: the backends keep their state in the context, so it
    // goes last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugPanel::HandleEvent(const SDL_Event& event) {
    // Key repeats are left out, or holding F1 would flicker the panel open and closed.
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F1 && !event.key.repeat) {
        if (m_registry.PanelAllowed()) {
            m_open = !m_open;
            Log::Get().Info(m_open ? "debug panel: open" : "debug panel: closed");
        } else {
            Log::Get().Info("debug panel: off (the remote debug console is not on)");
        }
        // F1 is kept from the game even when the panel may not open.
        return true;
    }
    if (!m_open) return false;
    // ImGui sees every event while the panel is open, including those the game also gets;
    // otherwise its idea of held buttons and keys would go stale.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool mouse = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                       event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
    const bool keys = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    // A release the game saw go down stays the game's, so no finger is left held.
    if (event.type == SDL_MOUSEBUTTONUP) return false;
    return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void DebugPanel::Draw() {
    if (!m_open) return;
    // Permission can be withdrawn while the panel is open, so it is checked on each draw and not
    // just when F1 is pressed.
    if (!m_registry.PanelAllowed()) {
        m_open = false;
        return;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // With no ini file to remember a layout, this position and size apply at the start of each
    // run; after that the tester's own moves hold.
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(520, 700), ImGuiCond_FirstUseEver);
    // Begin returns false when the window is collapsed, but End must be called either way. The
    // close button clears m_open through the pointer.
    if (ImGui::Begin("Debug options (F1)", &m_open)) DrawOptions();
    ImGui::End();
    if (!m_open) Log::Get().Info("debug panel: closed");  // by the panel's own close button
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugPanel::DrawOptions() {
    for (const std::string& category : m_registry.Categories()) {
        if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        for (const DebugOption& shown : m_registry.Options()) {
            if (shown.category != category) continue;
            // Options() is read-only, so the entry is looked up by its path to get one that Set
            // may change.
            DebugOption& option = *m_registry.Find(shown.Path());
            // ImGui tells widgets apart by label. The full path as ID keeps two options with the
            // same name in different categories from sharing state.
            ImGui::PushID(option.Path().c_str());
            std::string changed;
            bool set = false;
            switch (option.kind) {
                case DebugOptionKind::Int:
                case DebugOptionKind::UInt: {
                    long long value = std::strtoll(option.value.c_str(), nullptr, 10);
                    if (option.HasRange()) {
                        int whole = static_cast<int>(value);
                        set = ImGui::SliderInt(option.name.c_str(), &whole, static_cast<int>(option.min),
                                               static_cast<int>(option.max));
                        value = whole;
                    } else {
                        // An option without a positive step moves by 1.
                        const long long step = static_cast<long long>(option.step > 0 ? option.step : 1);
                        set = ImGui::InputScalar(option.name.c_str(), ImGuiDataType_S64, &value, &step, &step);
                        // The minus button at 0 would give -1, which the registry refuses for this
                        // kind; holding it at 0 avoids the warning.
                        if (value < 0 && option.kind == DebugOptionKind::UInt) value = 0;
                    }
                    changed = std::to_string(value);
                    break;
                }
                case DebugOptionKind::Float: {
                    float value = std::strtof(option.value.c_str(), nullptr);
                    // A step of 0 hides the buttons and leaves a plain input box. Holding Ctrl
                    // moves by ten steps.
                    set = ImGui::InputFloat(option.name.c_str(), &value, static_cast<float>(option.step),
                                            static_cast<float>(option.step) * 10.0f, "%.3f");
                    changed = FloatText(value);
                    break;
                }
                case DebugOptionKind::Bool: {
                    bool value = option.value == "true";
                    set = ImGui::Checkbox(option.name.c_str(), &value);
                    changed = value ? "true" : "false";
                    break;
                }
                case DebugOptionKind::Color: {
                    float rgba[4];
                    HexToColor(option.value, rgba);
                    // Eight digits after an optional '#' mean the value carries alpha. The digit
                    // count is kept on writing, so "#FF8000" is edited without alpha and comes
                    // back as "FF8000".
                    const bool alpha = option.value.size() - (option.value[0] == '#' ? 1 : 0) == 8;
                    set = alpha ? ImGui::ColorEdit4(option.name.c_str(), rgba) : ImGui::ColorEdit3(option.name.c_str(), rgba);
                    changed = ColorToHex(rgba, alpha);
                    break;
                }
                // `changed` stays empty here, which is the only text the registry accepts for an
                // action.
                case DebugOptionKind::Action: set = ImGui::Button(option.name.c_str()); break;
            }
            // Nothing is sent unless the widget reports an edit. If Set refuses the text, the
            // stored value is unchanged and the next frame starts from it again.
            if (set)
                if (const std::string problem = m_registry.Set(option, changed); !problem.empty())
                    Log::Get().Warning("debug panel: " + problem);
            ImGui::PopID();
        }
    }
}

}  // namespace Engine
