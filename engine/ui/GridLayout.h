#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/object/Component.h"

namespace Engine {

// Space kept free inside a layout's rectangle, in canvas units.
struct Padding {
    int m_Left = 0;
    int m_Right = 0;
    int m_Top = 0;
    int m_Bottom = 0;
};
BOOST_DESCRIBE_STRUCT(Padding, (), (m_Left, m_Right, m_Top, m_Bottom))

// Places the active children of its object in a grid of equal cells, filling rows (or
// columns) from a start corner. The number of columns is fixed, the number of rows is fixed,
// or as many columns fit the rectangle's width.
class GridLayout : public Component {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
    // Where the block of cells sits when it is smaller than the rectangle.
    enum class Alignment {
        UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
        MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
        LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
    BOOST_DESCRIBE_NESTED_ENUM(Axis, Horizontal, Vertical)
    BOOST_DESCRIBE_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount)
    BOOST_DESCRIBE_NESTED_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                               MiddleRight, LowerLeft, LowerCenter, LowerRight)

    Padding m_Padding;
    glm::vec2 m_CellSize{100.0f, 100.0f};
    glm::vec2 m_Spacing{0.0f, 0.0f};
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Alignment m_ChildAlignment = Alignment::UpperLeft;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;

    // Sets the anchors, size and anchored position of each active child (the canvas runs it
    // in every layout pass).
    void Layout();
    // The same for a pass that already knows this object's rectangle size.
    void Arrange(glm::vec2 size);

    BOOST_DESCRIBE_CLASS(GridLayout, (Component), (m_Padding, m_CellSize, m_Spacing, m_StartCorner, m_StartAxis,
                                                   m_ChildAlignment, m_Constraint, m_ConstraintCount), (), ())
};

}  // namespace Engine
