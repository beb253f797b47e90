/*
 * Owns one GL texture and fills it from pixels given top row first. Both upload paths end in Send,
 * which flips the rows and rebuilds the mipmaps; a full upload makes new storage first and records
 * its size and format, which a partial upload compares to decide whether that storage can be kept.
 * A current GL context is needed throughout.
 */
#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <vector>

namespace Engine {

GlTexture::GlTexture() { glGenTextures(1, &m_texture); }

GlTexture::~GlTexture() { glDeleteTextures(1, &m_texture); }

void GlTexture::Upload(const PixelImage& image) { Upload(image.width, image.height, Format::Rgba, image.rgba.data()); }

namespace {

GLint InternalFormat(GlTexture::Format format) { return format == GlTexture::Format::Rgba ? GL_RGBA8 : GL_R8; }
GLenum Layout(GlTexture::Format format) { return format == GlTexture::Format::Rgba ? GL_RGBA : GL_RED; }
std::size_t Channels(GlTexture::Format format) { return format == GlTexture::Format::Rgba ? 4 : 1; }

// A unit nothing samples from, so that uploading mid-frame leaves the drawing's textures bound.
void BindForUpload(GLuint texture) {
    // Unit 7 stays active afterwards; Bind selects its own unit, so it does not depend on this.
    glActiveTexture(GL_TEXTURE7);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed without padding. With GL's default alignment of 4, a mask row 5 pixels wide
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

}  // namespace

void GlTexture::Upload(int width, int height, Format format, const std::uint8_t* pixels) {
    BindForUpload(m_texture);
    // The null pointer only reserves storage; Send writes the pixels into it.
    glTexImage2D(GL_TEXTURE_2D, 0, InternalFormat(format), width, height, 0, Layout(format), GL_UNSIGNED_BYTE, nullptr);
    m_width = width;
    m_height = height;
    m_format = format;
    Send(width, height, format, pixels, 0, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void GlTexture::UploadRows(int width, int height, Format format, const std::uint8_t* pixels, int firstRow, int endRow) {
    if (width != m_width || height != m_height || format != m_format) return Upload(width, height, format, pixels);
    firstRow = std::max(firstRow, 0);
    // The range is clamped to the picture, and an empty one returns before any GL call.
    endRow = std::min(endRow, height);
    if (firstRow >= endRow) return;
    BindForUpload(m_texture);
    Send(width, height, format, pixels, firstRow, endRow);
}

void GlTexture::Send(int width, int height, Format format, const std::uint8_t* pixels, int firstRow, int endRow) const {
    // GL counts rows from the bottom: the band goes in flipped, so that uv (0, 0) is the picture's
    // bottom-left corner.
    const std::size_t row = static_cast<std::size_t>(width) * Channels(format);
    const int rows = endRow - firstRow;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
        std::copy_n(pixels + static_cast<std::size_t>(endRow - 1 - y) * row, row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    // The band's bottom row is copied first and the offset is counted from the bottom. For rows 10
    // to 30 of a picture 100 high, source row 29 comes first and the band starts at GL row 70.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height - endRow, width, rows, Layout(format), GL_UNSIGNED_BYTE, flipped.data());
    // The minifying filter reads the smaller levels, which would still show the old pixels after a
    // partial upload.
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

}  // namespace Engine
