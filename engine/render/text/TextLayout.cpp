/*
 * Turns UTF-8 text into textured quads placed in a box. Lay decodes the text, breaks it into
 * lines, then walks each line with a pen and emits a quad for each visible glyph. Line breaking
 * measures in the font's field pixels while placement works in box units, with one scale factor
 * between them. Looking a glyph up may add it to the font's atlas, hence the non-const font.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/text/Font.h"

namespace Engine {

// The lead byte gives the sequence length and its low bits start the character: C3 A9 has length
// 2, so 3 from the lead and 0x29 from the next byte make 0xE9.
std::u32string TextLayout::Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            character = (character << 6) | (next & 0x3F);
        }
        out += valid ? character : U'\uFFFD';
        // After a bad sequence only the lead is skipped, so a valid character starting among the
        // bytes after it is still read.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;  // in field pixels
};

// Kerning counts even when the glyph is missing, as it does in Lay; if the two differed, aligned
// lines would sit off their place.
float Advance(Font& font, char32_t previous, char32_t character) {
    const Font::Glyph* glyph = font.Find(character);
    return (glyph ? glyph->advance : 0.0f) + (previous ? font.Kerning(previous, character) : 0.0f);
}

float WidthOf(Font& font, std::u32string_view text) {
    float width = 0.0f;
    char32_t previous = 0;
    for (char32_t c : text) {
        width += Advance(font, previous, c);
        previous = c;
    }
    return width;
}

// Breaks at line feeds, then before words that would pass `maxWidth` (0: never).
std::vector<Line> BreakLines(Font& font, const std::u32string& text, float maxWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // `<=` lets an empty text, or one ending in a line feed, still give a last empty line.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string_view paragraph(text.data() + start, end - start);
        while (true) {
            std::size_t cut = paragraph.size();
            if (maxWidth > 0.0f && WidthOf(font, paragraph) > maxWidth) {
                // The last space that keeps the line inside; a single long word stays whole.
                for (std::size_t space = paragraph.rfind(U' '); space != std::u32string_view::npos && space > 0;
                     space = paragraph.rfind(U' ', space - 1)) {
                    // Set before the test, so when nothing fits the cut ends at the leftmost space
                    // tried and an overlong first word gets its own line.
                    cut = space;
                    if (WidthOf(font, paragraph.substr(0, space)) <= maxWidth) break;
                }
            }
            const std::u32string_view line = paragraph.substr(0, cut);
            lines.push_back({std::u32string(line), WidthOf(font, line)});
            if (cut >= paragraph.size()) break;
            paragraph.remove_prefix(cut + 1);
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<TextLayout::Quad> TextLayout::Lay(Font& font, std::string_view utf8, float fontSize, const Rect& box,
                                              glm::vec2 align) {
    std::vector<Quad> quads;
    if (fontSize <= 0.0f) return quads;
    const float scale = fontSize / Font::kFieldSize;
    // In field pixels, as BreakLines measures: at font size 20 the scale is 0.5, so a box 100 wide
    // holds 200.
    const float boxWidth = box.Size().x / scale;
    const std::vector<Line> lines = BreakLines(font, Decode(utf8), boxWidth);

    const float lineHeight = font.LineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The block's top, then each line's baseline an ascent below its top.
    const float top = box.max.y - (box.Size().y - blockHeight) * (1.0f - align.y);
    float baseline = top - font.Ascent() * scale;
    for (const Line& line : lines) {
        // The line starts after its share of the unused width; in a zero-width box at align 0.5
        // that is minus half the line, which centres it on the point.
        float pen = box.min.x + (box.Size().x - line.width * scale) * align.x;
        char32_t previous = 0;
        for (char32_t c : line.text) {
            if (previous) pen += font.Kerning(previous, c) * scale;
            previous = c;
            const Font::Glyph* glyph = font.Find(c);
            if (!glyph) continue;
            if (glyph->size.x > 0.0f) {
                // Glyph offsets run y down while the box runs y up, so the offset is subtracted
                // and the quad extends downward from this top-left corner.
                const glm::vec2 corner(pen + glyph->offset.x * scale, baseline - glyph->offset.y * scale);
                quads.push_back({{{corner.x, corner.y - glyph->size.y * scale}, {corner.x + glyph->size.x * scale, corner.y}},
                                 glyph->uvMin,
                                 glyph->uvMax});
            }
            pen += glyph->advance * scale;
        }
        baseline -= lineHeight;
    }
    return quads;
}

}  // namespace Engine
