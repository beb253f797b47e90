/*
 * Drains the SDL queue on each Collect; the window handles an event before the taker may claim it,
 * and what remains is translated into input.
 */
#include "engine/window/WindowInputSource.h"

#include <SDL.h>

#include "engine/window/Window.h"

namespace Engine {

void WindowInputSource::Collect(double, std::vector<InputEvent>& out) {
    // Built once before the loop, so a resize handled inside it affects finger positions from the
    // next Collect.
    const WindowEventTranslator::Mapping mapping{m_window->WindowSize(), m_window->DrawableSize(), m_frame};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        m_window->HandleEvent(event);
        if (m_taker && m_taker(event)) continue;
        if (auto input = m_translator.Translate(event, mapping)) out.push_back(*input);
    }
}

}  // namespace Engine
