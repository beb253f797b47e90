#include "engine/render/gl/GlFrameTarget.h"

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

namespace Engine {

GlFrameTarget::~GlFrameTarget() { Release(); }

void GlFrameTarget::Release() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_color = m_depth = 0;
}

void GlFrameTarget::Resize(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    if (size == m_size && m_framebuffer) return;
    Release();
    m_size = size;
    glGenRenderbuffers(1, &m_color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the OpenGL driver cannot draw into an off-screen frame of " + std::to_string(size.x) +
                                 "x" + std::to_string(size.y) + " pixels");
}

void GlFrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void GlFrameTarget::BlitToWindow(glm::ivec2 windowSize) const {
    const float scale = std::min(static_cast<float>(windowSize.x) / static_cast<float>(m_size.x),
                                 static_cast<float>(windowSize.y) / static_cast<float>(m_size.y));
    const glm::ivec2 shown(glm::vec2(m_size) * scale);
    const glm::ivec2 corner = (windowSize - shown) / 2;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    // Bars beside or above the picture when it does not fill the window.
    if (shown != windowSize) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, corner.x, corner.y, corner.x + shown.x, corner.y + shown.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

PixelImage GlFrameTarget::Read() const {
    PixelImage image{m_size.x, m_size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(m_size.x) * static_cast<std::size_t>(m_size.y) * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL's rows start at the bottom; pictures start at the top.
    const std::size_t row = static_cast<std::size_t>(m_size.x) * 4;
    for (int y = 0; y < m_size.y / 2; ++y)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(m_size.y - 1 - y) * row));
    return image;
}

}  // namespace Engine
