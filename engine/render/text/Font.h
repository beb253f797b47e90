#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct stbtt_fontinfo;

namespace Engine {

// A TrueType or OpenType font and an atlas of its glyphs, made on first use of each glyph as
// signed distance fields: one small field per glyph stays sharp at every text size.
class Font {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr float kFieldSize = 40.0f;  // em size, in atlas pixels, of the fields
    static constexpr int kFieldPadding = 5;     // the field reaches this far outside a glyph

    // Measures in field pixels, y down from the pen on the baseline (so `offset.y` is negative
    // for the part above the baseline).
    struct Glyph {
        glm::vec2 offset{0.0f};  // from the pen to the field's top-left corner
        glm::vec2 size{0.0f};    // of the field; zero for blank glyphs (a space)
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // uv y runs up, as textures are sampled
        float advance = 0.0f;
    };

    // Throws std::runtime_error naming the file when it is missing or not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null when the font lacks the character (reported once in the log) or the atlas is full.
    const Glyph* Find(char32_t character);
    float Kerning(char32_t left, char32_t right) const;
    float Ascent() const { return m_ascent; }
    float Descent() const { return m_descent; }  // below the baseline: positive
    float LineHeight() const { return m_lineHeight; }

    // One channel, kAtlasSize square, rows from the top; the revision changes with every glyph.
    const std::vector<std::uint8_t>& Atlas() const { return m_atlas; }
    std::uint64_t AtlasRevision() const { return m_revision; }
    // The band of atlas rows (from the top, first and one past the last) that glyphs were written
    // into since the last call, so that only those are uploaded again; first == end when none.
    std::pair<int, int> TakeChangedRows();

private:
    const Glyph* Bake(char32_t character);

    std::string m_name;
    std::vector<unsigned char> m_file;
    std::unique_ptr<stbtt_fontinfo> m_info;
    float m_scale = 1.0f;
    float m_ascent = 0.0f, m_descent = 0.0f, m_lineHeight = 0.0f;
    std::map<char32_t, Glyph> m_glyphs;
    std::set<char32_t> m_missing;
    std::vector<std::uint8_t> m_atlas;
    int m_changedFirst = kAtlasSize, m_changedEnd = 0;
    std::uint64_t m_revision = 0;
    glm::ivec2 m_pen{1, 1};  // where the next field goes, on the current shelf
    int m_shelfHeight = 0;
};

}  // namespace Engine
