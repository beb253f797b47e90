#include "engine/render/gl/GlFrameTarget.h"

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

namespace Engine {

namespace {

// Two triangles over the viewport: the software renderer copies a screen-aligned rectangle of
// a plain texture lookup with a fast routine of its own, where a framebuffer blit runs a
// general shader on every pixel.
const char* kCopyVertex = R"(#version 330 core
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
void main() {
    vUv = kCorners[gl_VertexID];
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uFrame;
out vec4 fragColor;
void main() { fragColor = texture(uFrame, vUv); }
)";

}  // namespace

GlFrameTarget::GlFrameTarget() : m_copy("frame copy", kCopyVertex, kCopyFragment) { glGenVertexArrays(1, &m_copyVao); }

GlFrameTarget::~GlFrameTarget() {
    Release();
    glDeleteVertexArrays(1, &m_copyVao);
}

void GlFrameTarget::Release() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_color = m_depth = 0;
}

void GlFrameTarget::Resize(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    if (size == m_size && m_framebuffer) return;
    Release();
    m_size = size;
    glGenTextures(1, &m_color);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_color);
    // Laid out blue first, as windows are: the driver keeps the order the texture is described
    // in, and a copy between equal layouts takes its fast path.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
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
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    // Bars beside or above the picture when it does not fill the window.
    if (shown != windowSize) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(corner.x, corner.y, shown.x, shown.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_color);
    // At its own size each pixel lands on one pixel: copied as it is.
    const GLint filter = shown == m_size ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    m_copy.Use();
    m_copy.Set("uFrame", 0);
    glBindVertexArray(m_copyVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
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
