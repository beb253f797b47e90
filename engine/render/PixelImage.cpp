/*
 * Reads pictures through stb_image, writes them as PNG through stb_image_write and looks up single
 * pixels, with four tightly packed bytes per pixel in all three.
 */
#include "engine/render/PixelImage.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <stdexcept>

namespace Engine {

Color PixelImage::At(int x, int y) const {
    // Widened before multiplying so that a large picture cannot overflow int. With a width of 10,
    // pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The coordinates are not range-checked.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

void PixelImage::WritePng(const std::filesystem::path& path) const {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("cannot write the picture " + path.string());
}

PixelImage PixelImage::ReadFile(const std::filesystem::path& path) {
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which the size computed
    // below relies on.
    stbi_uc* pixels = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) throw std::runtime_error("cannot read the picture " + path.string() + ": " + stbi_failure_reason());
    PixelImage image{width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
    stbi_image_free(pixels);
    return image;
}

}  // namespace Engine
