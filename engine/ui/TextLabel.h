#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// A line or block of text in a font. Inside a canvas it fills its rectangle with the given
// alignment; on its own it is a label in the world (the numbers over gates and bosses), drawn
// at its Transform.
class TextLabel : public Graphic {
public:
    enum class Alignment {
        TopLeft = 0, Top = 1, TopRight = 2,
        Left = 3, Center = 4, Right = 5,
        BottomLeft = 6, Bottom = 7, BottomRight = 8,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
                               BottomRight)

    std::string m_Text;
    std::string m_Font;  // a font of the content; empty: the default font
    float m_FontSize = 36.0f;
    Alignment m_Alignment = Alignment::TopLeft;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

    BOOST_DESCRIBE_CLASS(TextLabel, (Graphic), (m_Text, m_Font, m_FontSize, m_Alignment), (), ())
};

}  // namespace Engine
