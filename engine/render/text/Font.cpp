/*
 * Reads a font file and turns glyphs into signed distance fields the first time they are asked
 * for, packing them into one shared atlas. Find answers from the glyphs already made or the
 * characters known to be missing, and otherwise calls Bake. Each baked field widens the band of
 * changed rows and raises the revision, by which a user of the atlas can tell what to upload
 * again.
 */
#include "engine/render/text/Font.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stb_truetype.h>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

std::string Hex(char32_t character) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

}  // namespace

Font::Font(const std::filesystem::path& file)
    : m_name(file.filename().string()), m_info(std::make_unique<stbtt_fontinfo>()),
      m_atlas(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font " + file.string());
    // stb_truetype keeps a pointer to these bytes instead of copying them, so they must stay
    // unchanged as long as m_info is used.
    m_file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(m_file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(m_info.get(), m_file.data(), offset))
        throw std::runtime_error("the font " + file.string() + " is not a TrueType or OpenType font");
    m_scale = stbtt_ScaleForMappingEmToPixels(m_info.get(), kFieldSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(m_info.get(), &ascent, &descent, &gap);
    m_ascent = static_cast<float>(ascent) * m_scale;
    // The font gives its descent as a negative number, stored here as a positive distance. Ascent
    // 800, descent -200 and gap 90 make a line height of 1090 font units before scaling.
    m_descent = static_cast<float>(-descent) * m_scale;
    m_lineHeight = static_cast<float>(ascent - descent + gap) * m_scale;
}

Font::~Font() = default;

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(m_info.get(), static_cast<int>(left), static_cast<int>(right))) *
           m_scale;
}

const Font::Glyph* Font::Find(char32_t character) {
    if (auto it = m_glyphs.find(character); it != m_glyphs.end()) return &it->second;
    if (m_missing.contains(character)) return nullptr;
    return Bake(character);
}

const Font::Glyph* Font::Bake(char32_t character) {
    const int index = stbtt_FindGlyphIndex(m_info.get(), static_cast<int>(character));
    // Index 0 is the font's own "missing glyph" shape. A space passes even then, so that it still
    // gets an advance.
    if (index == 0 && character != ' ') {
        m_missing.insert(character);
        Log::Get().Warning("font " + m_name + " has no glyph for " + Hex(character) + "; it is drawn as nothing");
        return nullptr;
    }
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(m_info.get(), index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * m_scale;

    int width = 0, height = 0, x = 0, y = 0;
    // Edge at 128, falling by 128 / padding per pixel away from it.
    unsigned char* field = stbtt_GetGlyphSDF(m_info.get(), m_scale, index, kFieldPadding, 128,
                                             128.0f / kFieldPadding, &width, &height, &x, &y);
    // A glyph without an outline, such as a space, has no field: it is kept with its advance
    // alone, and the atlas and revision stay as they are.
    if (field) {
        // Glyphs fill shelves from left to right with one texel between neighbours, so that
        // filtering does not mix them. A full shelf at y 1 whose tallest glyph is 40 high puts the
        // next one at y 42.
        if (m_pen.x + width + 1 > kAtlasSize) {
            m_pen = {1, m_pen.y + m_shelfHeight + 1};
            m_shelfHeight = 0;
        }
        // A character that does not fit is remembered as missing, so it is neither baked nor
        // reported again.
        if (m_pen.y + height + 1 > kAtlasSize) {
            stbtt_FreeSDF(field, nullptr);
            m_missing.insert(character);
            Log::Get().Warning("font " + m_name + ": the glyph atlas is full; " + Hex(character) + " is drawn as nothing");
            return nullptr;
        }
        for (int row = 0; row < height; ++row)
            std::copy_n(field + row * width, width,
                        m_atlas.begin() + static_cast<std::ptrdiff_t>((m_pen.y + row) * kAtlasSize + m_pen.x));
        stbtt_FreeSDF(field, nullptr);
        glyph.offset = {static_cast<float>(x), static_cast<float>(y)};
        glyph.size = {static_cast<float>(width), static_cast<float>(height)};
        const float atlas = static_cast<float>(kAtlasSize);
        // Atlas rows run from the top, but v runs from the bottom once uploaded. In an atlas 1000
        // high, a glyph at row 100 with height 50 spans v 0.85 to 0.9.
        glyph.uvMin = {static_cast<float>(m_pen.x) / atlas, 1.0f - static_cast<float>(m_pen.y + height) / atlas};
        glyph.uvMax = {static_cast<float>(m_pen.x + width) / atlas, 1.0f - static_cast<float>(m_pen.y) / atlas};
        m_changedFirst = std::min(m_changedFirst, m_pen.y);
        m_changedEnd = std::max(m_changedEnd, m_pen.y + height);
        m_pen.x += width + 1;
        m_shelfHeight = std::max(m_shelfHeight, height);
        ++m_revision;
    }
    return &m_glyphs.emplace(character, glyph).first->second;
}

// Hands over the band covering every row written since the last call, end exclusive, and empties
// it. The reset values are the ones min and max can grow from: glyphs in rows 1 to 41 and 42 to 70
// then give 1 to 70. With nothing written the result is 0, 0.
std::pair<int, int> Font::TakeChangedRows() {
    const std::pair<int, int> changed = m_changedFirst < m_changedEnd ? std::pair{m_changedFirst, m_changedEnd} : std::pair{0, 0};
    m_changedFirst = kAtlasSize;
    m_changedEnd = 0;
    return changed;
}

}  // namespace Engine
