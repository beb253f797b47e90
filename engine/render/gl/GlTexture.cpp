#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <vector>

namespace Engine {

GlTexture::GlTexture() { glGenTextures(1, &m_texture); }

GlTexture::~GlTexture() { glDeleteTextures(1, &m_texture); }

void GlTexture::Upload(const PixelImage& image) { Upload(image.width, image.height, Format::Rgba, image.rgba.data()); }

void GlTexture::Upload(int width, int height, Format format, const std::uint8_t* pixels) {
    // A unit nothing samples from, so that uploading mid-frame leaves the drawing's textures bound.
    glActiveTexture(GL_TEXTURE7);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL counts rows from the bottom: flip so that uv (0, 0) is the picture's bottom-left corner.
    const std::size_t channels = format == Format::Rgba ? 4 : 1;
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + static_cast<std::size_t>(height - 1 - y) * row, row, flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    const GLint internal = format == Format::Rgba ? GL_RGBA8 : GL_R8;
    const GLenum layout = format == Format::Rgba ? GL_RGBA : GL_RED;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

}  // namespace Engine
