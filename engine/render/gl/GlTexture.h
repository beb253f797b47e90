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
    // Only rows [firstRow, endRow) of `pixels` changed since the last upload of a picture of this
    // size and format: just they are sent (uploading it whole otherwise). The driver keeps the
    // storage it has instead of making new storage while the old one is still in the frame.
    void UploadRows(int width, int height, Format format, const std::uint8_t* pixels, int firstRow, int endRow);
    void Bind(int unit) const;
    GLuint Id() const { return m_texture; }

private:
    void Send(int width, int height, Format format, const std::uint8_t* pixels, int firstRow, int endRow) const;

    GLuint m_texture = 0;
    int m_width = 0, m_height = 0;  // of the storage the driver holds; 0 before the first upload
    Format m_format = Format::Rgba;
};

}  // namespace Engine
