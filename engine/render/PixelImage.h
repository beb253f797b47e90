#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// An 8-bit RGBA picture, rows from the top: a screenshot, or a texture as read from its file.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at column x, row y counted from the top.
    Color At(int x, int y) const;

    // Throws std::runtime_error naming the file when it cannot be written.
    void WritePng(const std::filesystem::path& path) const;
    // Throws std::runtime_error naming the file when it is missing or not a picture.
    static PixelImage ReadFile(const std::filesystem::path& path);
};

}  // namespace Engine
