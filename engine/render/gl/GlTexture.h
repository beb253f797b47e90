#pragma once

#include <cstdint>
#include <epoxy/gl.h>

#include "engine/render/PixelImage.h"

namespace Engine {

// A 2D texture that repeats and filters smoothly: RGBA pictures, or one-channel masks (glyphs).
class GlTexture {
public:
    enum class Format { Rgba, Mask };

    GlTexture();
    explicit GlTexture(const PixelImage& image) : GlTexture() { Upload(image); }
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Rows from the top, as in a picture file.
    void Upload(const PixelImage& image);
    void Upload(int width, int height, Format format, const std::uint8_t* pixels);
    void Bind(int unit) const;
    GLuint Id() const { return m_texture; }

private:
    GLuint m_texture = 0;
};

}  // namespace Engine
