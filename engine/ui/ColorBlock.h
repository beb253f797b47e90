/*
 * Plain colour and fade settings with usable defaults, described to Boost.Describe.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "engine/math/Color.h"

namespace Engine {

// The tints of a selectable in each of its states.
struct ColorBlock {
    Color m_NormalColor = Color::White();
    Color m_HighlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color m_PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_SelectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    // By default the pressed grey at half opacity.
    Color m_DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float m_ColorMultiplier = 1.0f;
    float m_FadeDuration = 0.1f;
};
// A member added above must be listed here too, or code that walks the description will miss it.
BOOST_DESCRIBE_STRUCT(ColorBlock, (), (m_NormalColor, m_HighlightedColor, m_PressedColor, m_SelectedColor,
                                       m_DisabledColor, m_ColorMultiplier, m_FadeDuration))

}  // namespace Engine
