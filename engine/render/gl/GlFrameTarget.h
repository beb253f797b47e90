#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "engine/render/PixelImage.h"
#include "engine/render/gl/GlProgram.h"

namespace Engine {

// The picture a frame is drawn into, off the window: it keeps its size whatever the window
// does, and reads back the same on every driver (a hidden window's pixels may not exist).
class GlFrameTarget {
public:
    GlFrameTarget();
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Makes the target this size (in pixels), keeping it when it already is.
    void Resize(glm::ivec2 size);
    glm::ivec2 Size() const { return m_size; }
    void Bind() const;
    // Copies the picture onto the window's framebuffer of `windowSize` pixels, centred and
    // scaled to fit without stretching (smoothly, unless it is shown at its own size).
    void BlitToWindow(glm::ivec2 windowSize) const;
    PixelImage Read() const;

private:
    void Release();

    glm::ivec2 m_size{0};
    GLuint m_framebuffer = 0;
    GLuint m_color = 0;  // a texture, which the copy to the window samples
    GLuint m_depth = 0;
    mutable GlProgram m_copy;
    GLuint m_copyVao = 0;
};

}  // namespace Engine
