#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {

class Font;

// Places the glyphs of a text in a box: lines break at line feeds and, when a word would pass
// the box's right edge, at the space before it; each line is aligned across the box and the
// block of lines up or down it. Units are the box's, y up; the font size is the em size.
class TextLayout {
public:
    struct Quad {
        Rect rect;
        glm::vec2 uvMin, uvMax;
    };

    // Where the text sits: x 0 left, 0.5 centre, 1 right; y 0 bottom, 0.5 middle, 1 top.
    // A box of zero width never breaks lines; a zero-size box aligns the text around its point.
    static std::vector<Quad> Lay(Font& font, std::string_view utf8, float fontSize, const Rect& box, glm::vec2 align);

    // Characters of a UTF-8 text; a malformed byte reads as U+FFFD.
    static std::u32string Decode(std::string_view utf8);
};

}  // namespace Engine
