/*
 * Turns a label into textured quads: the font is looked up by name, the text is laid out in the
 * box, and each glyph becomes one quad in the caller's batch. Layout can add glyphs to the font's
 * atlas, so the texture is brought up to date after layout and before this label's quads are
 * queued.
 */
#include "engine/render/gl/GlTextPainter.h"

#include "engine/platform/Log.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

namespace {

// Where each alignment puts the text in its box: x across (0 left), y up (0 bottom).
glm::vec2 AlignmentOf(TextLabel::Alignment alignment) {
    // Relies on the enumerators running in rows of three, left to right, top row first. Index 5
    // gives x = 2 * 0.5 = 1 and y = 1 - 1 * 0.5 = 0.5: right edge, middle height.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

GlTextPainter::LoadedFont* GlTextPainter::FontFor(const std::string& name) {
    const std::string wanted = name.empty() ? kDefaultFont : name;
    auto it = m_fonts.find(wanted);
    if (it == m_fonts.end()) {
        LoadedFont loaded;
        std::string problem;
        for (const char* extension : {".otf", ".ttf"}) {
            const std::filesystem::path path = m_fontFolder / (wanted + extension);
            if (!std::filesystem::exists(path)) continue;
            try {
                loaded.font = std::make_unique<Font>(path);
            } catch (const std::exception& error) {
                problem = error.what();
            }
            // The first file that exists decides, so an .otf that fails to load is not followed by
            // a try at the .ttf.
            break;
        }
        if (!loaded.font)
            Log::Get().Warning("font '" + wanted + "': " +
                               (problem.empty() ? "no " + wanted + ".otf or .ttf in " + m_fontFolder.string() : problem) +
                               (wanted == kDefaultFont ? "; text is not drawn" : "; the game's font is used"));
        else
            loaded.atlas = std::make_unique<GlTexture>();
        // A failed load is stored too, with a null font, which keeps the file search and the
        // warning to one per name.
        it = m_fonts.emplace(wanted, std::move(loaded)).first;
    }
    // Recurses at most once, because the second call wants the default font itself; null comes
    // back only when that one failed as well.
    if (!it->second.font && wanted != kDefaultFont) return FontFor(kDefaultFont);
    return it->second.font ? &it->second : nullptr;
}

void GlTextPainter::Paint(GlQuadBatch& batch, const TextLabel& label, const Rect& box, const glm::mat4& toWorld) {
    if (label.m_Text.empty()) return;
    LoadedFont* loaded = FontFor(label.m_Font);
    if (!loaded) return;
    const auto quads = TextLayout::Lay(*loaded->font, label.m_Text, label.m_FontSize, box, AlignmentOf(label.m_Alignment));
    // Glyphs made by this layout join the atlas before it is drawn: only the rows they were
    // written into go up again (the whole atlas would be a megabyte each time).
    if (loaded->uploaded != loaded->font->AtlasRevision()) {
        // Quads queued earlier may use this atlas, so they go out before its content changes.
        // Taking the changed rows also clears them, so they must be uploaded here.
        batch.Flush();
        const auto [first, end] = loaded->font->TakeChangedRows();
        loaded->atlas->UploadRows(Font::kAtlasSize, Font::kAtlasSize, GlTexture::Format::Mask, loaded->font->Atlas().data(),
                                  first, end);
        loaded->uploaded = loaded->font->AtlasRevision();
    }
    const Color color = label.DrawColor();
    for (const TextLayout::Quad& quad : quads) {
        const auto at = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
        batch.Quad({at(quad.rect.min.x, quad.rect.min.y), at(quad.rect.max.x, quad.rect.min.y),
                    at(quad.rect.max.x, quad.rect.max.y), at(quad.rect.min.x, quad.rect.max.y)},
                   {quad.uvMin, glm::vec2(quad.uvMax.x, quad.uvMin.y), quad.uvMax, glm::vec2(quad.uvMin.x, quad.uvMax.y)},
                   color, GlQuadBatch::Fill::Glyph, *loaded->atlas);
    }
}

}  // namespace Engine
