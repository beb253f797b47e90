#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite (named; the renderer resolves it) or a plain coloured rectangle. A filled image
// shows the share m_FillAmount of itself, cut along its fill method from its fill origin:
// this is how bars and radial timers show a value.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Simple, Sliced, Tiled, Filled)
    BOOST_DESCRIBE_NESTED_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

    std::string m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial90: corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
    // Radial180: edge 0 bottom, 1 left, 2 top, 3 right. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;

    // The fill share in [0, 1], whatever was written to the field.
    float FillAmount() const;
    void SetFillAmount(float amount);

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (m_Sprite, m_Type, m_FillMethod, m_FillOrigin, m_FillAmount,
                                            m_FillClockwise, m_PreserveAspect), (), ())
};

}  // namespace Engine
