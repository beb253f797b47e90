/*
 * Converts SDL mouse, touch and key events into engine input, one event per call. Translate drops
 * what is not input, sends positions through ToFrame and looks up touches with FingerFor. The
 * mouse flag and the touch map carry over between calls, so one translator must see the events in
 * order.
 */
#include "engine/window/WindowEventTranslator.h"

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/window/KeyMapping.h"

namespace Engine {

namespace {

constexpr int kMouseFinger = 0;

}  // namespace

glm::vec2 WindowEventTranslator::Mapping::ToFrame(glm::vec2 windowPoint) const {
    // Converts window units to pixels; the lower bound of 1 avoids dividing by zero when the
    // window has no size.
    const glm::vec2 pixels = windowPoint * glm::vec2(drawable) / glm::max(glm::vec2(window), glm::vec2(1.0f));
    // The smaller ratio fits the whole frame: a 500x1000 frame in 1000x1000 pixels gets scale 1
    // and corner (250, 0), so pixel (250, 0) maps to (0, 1000). Points in the bars beside it fall
    // outside the frame, as nothing is clamped.
    const float scale = glm::min(static_cast<float>(drawable.x) / static_cast<float>(frame.x),
                                 static_cast<float>(drawable.y) / static_cast<float>(frame.y));
    const glm::vec2 corner = (glm::vec2(drawable) - glm::vec2(frame) * scale) * 0.5f;
    const glm::vec2 inFrame = (pixels - corner) / scale;
    return {inFrame.x, static_cast<float>(frame.y) - inFrame.y};
}

int WindowEventTranslator::FingerFor(SDL_FingerID id, bool touchingDown) {
    if (auto it = m_touches.find(id); it != m_touches.end()) return it->second;
    // A motion or release whose press was not recorded gets no index, and Translate ignores it.
    if (!touchingDown) return -1;
    const auto taken = [this](int index) {
        // The held mouse has no entry in m_touches, so its index is reserved here; a first touch
        // during a mouse drag becomes finger 1.
        if (m_mouseDown && index == kMouseFinger) return true;
        for (const auto& [other, used] : m_touches)
            if (used == index) return true;
        return false;
    };
    int index = 0;
    while (taken(index)) ++index;
    m_touches[id] = index;
    return index;
}

std::optional<InputEvent> WindowEventTranslator::Translate(const SDL_Event& event, const Mapping& mapping) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touch screens also report their touches as a mouse; the touch events carry them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        const glm::vec2 at = mapping.ToFrame({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        m_mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        return m_mouseDown ? InputEvent::Down(kMouseFinger, at) : InputEvent::Up(kMouseFinger);
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return std::nullopt;
        return InputEvent::Move(kMouseFinger,
                                mapping.ToFrame({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (finger < 0) return std::nullopt;
        // Touch positions are fractions of the window.
        const glm::vec2 at = mapping.ToFrame(glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(mapping.window));
        if (event.type == SDL_FINGERUP) {
            // Frees the index for the next touch; the local copy still names the finger in the Up
            // event.
            m_touches.erase(event.tfinger.fingerId);
            return InputEvent::Up(finger);
        }
        return event.type == SDL_FINGERDOWN ? InputEvent::Down(finger, at) : InputEvent::Move(finger, at);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // SDL repeats key-down events while a key is held; only the first counts as a press.
        if (event.key.repeat) return std::nullopt;
        const Key key = KeyFromScancode(event.key.keysym.scancode);
        if (key == Key::Unknown) return std::nullopt;
        return event.type == SDL_KEYDOWN ? InputEvent::KeyPress(key) : InputEvent::KeyRelease(key);
    }
    default:
        return std::nullopt;
    }
}

}  // namespace Engine
