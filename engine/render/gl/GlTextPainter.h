#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/render/gl/GlQuadBatch.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/text/Font.h"
#include "engine/ui/Rect.h"

namespace Engine {

class TextLabel;

// Draws text labels into a quad batch with their fonts, read from the content's fonts/ folder
// ("<name>.otf" or "<name>.ttf"; an empty name is the game's font). A font that cannot be read
// is reported once, and its labels fall back to the game's font.
class GlTextPainter {
public:
    static constexpr const char* kDefaultFont = "NotoSansSC-Bold-Subset";

    explicit GlTextPainter(std::filesystem::path contentRoot) : m_fontFolder(std::move(contentRoot) / "fonts") {}

    // The label's text laid out in `box` (in the label's local units) and placed by `toWorld`.
    void Paint(GlQuadBatch& batch, const TextLabel& label, const Rect& box, const glm::mat4& toWorld);

private:
    struct LoadedFont {
        std::unique_ptr<Font> font;  // null: could not be read
        std::unique_ptr<GlTexture> atlas;
        std::uint64_t uploaded = ~std::uint64_t{0};
    };
    LoadedFont* FontFor(const std::string& name);

    std::filesystem::path m_fontFolder;
    std::map<std::string, LoadedFont> m_fonts;
};

}  // namespace Engine
