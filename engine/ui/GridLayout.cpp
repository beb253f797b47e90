/*
 * Arranges the active child rectangles in equal cells by writing their anchors, size and anchored
 * position; no Transform moves here, since RectTransform turns those fields into places later.
 * Arrange collects the children, settles columns and rows, aligns the block of used cells in the
 * padded area, then gives each child its cell in child order.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Engine::GridLayout)

namespace Engine {

namespace {

// Rounds up for a count of zero or more and a positive divisor: 7 over 3 gives 3. Adding b - 1
// first would overflow when b is the INT_MAX from FittingCells.
int CeilDiv(int a, int b) { return a / b + (a % b > 0 ? 1 : 0); }

// Cells that fit along an axis: as many as the space allows, at least one.
int FittingCells(float space, float cell, float spacing) {
    // Cells that take no space would mean dividing by zero or less; the unlimited answer is
    // clamped to the cells in use later.
    if (cell + spacing <= 0.0f) return INT_MAX;
    // The last cell needs no spacing after it, so one spacing is added to the space: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding
    // down to 2.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayout::Layout() {
    if (const auto* own = GetSceneObject().GetComponent<RectTransform>()) Arrange(own->Size());
}

void GridLayout::Arrange(glm::vec2 size) {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        SceneObject& object = child->Owner();
        // A hidden child takes no cell, so the later ones close the gap.
        if (!object.ActiveSelf()) continue;
        if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
    }
    const int count = static_cast<int>(children.size());
    if (count == 0) return;

    const glm::vec2 padded(size.x - static_cast<float>(m_Padding.m_Left + m_Padding.m_Right),
                           size.y - static_cast<float>(m_Padding.m_Top + m_Padding.m_Bottom));
    // At least one, because it becomes a divisor.
    const int fixed = std::max(1, m_ConstraintCount);
    int columns = 1;
    int rows = 1;
    switch (m_Constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            rows = CeilDiv(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            columns = CeilDiv(count, rows);
            break;
        case Constraint::Flexible:
            columns = FittingCells(padded.x, m_CellSize.x, m_Spacing.x);
            rows = FittingCells(padded.y, m_CellSize.y, m_Spacing.y);
            break;
    }

    // Cells along the axis that fills first; the block shrinks to the cells in use.
    const bool horizontal = m_StartAxis == Axis::Horizontal;
    const int perLine = std::max(1, horizontal ? columns : rows);
    const int lines = CeilDiv(count, perLine);
    // Five columns with three children use only three, so alignment works on the width really
    // filled.
    const int usedColumns = horizontal ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int usedRows = horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);

    const glm::vec2 block(static_cast<float>(usedColumns) * m_CellSize.x + static_cast<float>(usedColumns - 1) * m_Spacing.x,
                          static_cast<float>(usedRows) * m_CellSize.y + static_cast<float>(usedRows - 1) * m_Spacing.y);
    const int alignment = static_cast<int>(m_ChildAlignment);
    // Negative when the block is larger than the padded area; centring then overflows both sides
    // equally.
    const glm::vec2 surplus = padded - block;
    // Offsets from the top-left corner of the rectangle, y measured downwards.
    const glm::vec2 start(static_cast<float>(m_Padding.m_Left) + surplus.x * static_cast<float>(alignment % 3) * 0.5f,
                          static_cast<float>(m_Padding.m_Top) + surplus.y * static_cast<float>(alignment / 3) * 0.5f);
    // The enum values work as two bits: the low one flips columns, the high one flips rows.
    // LowerLeft is 2, so only rows flip.
    const int corner = static_cast<int>(m_StartCorner);

    for (int i = 0; i < count; ++i) {
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        if (corner % 2 == 1) column = usedColumns - 1 - column;
        if (corner / 2 == 1) row = usedRows - 1 - row;
        const glm::vec2 offset(start.x + static_cast<float>(column) * (m_CellSize.x + m_Spacing.x),
                               start.y + static_cast<float>(row) * (m_CellSize.y + m_Spacing.y));
        RectTransform& cell = *children[static_cast<std::size_t>(i)];
        // With both anchors on the parent's top-left corner the anchors span nothing, so the size
        // delta is the full cell size.
        cell.m_AnchorMin = cell.m_AnchorMax = glm::vec2(0.0f, 1.0f);
        cell.m_SizeDelta = m_CellSize;
        // Moves from the cell's top-left corner to its pivot and turns y upwards: offset (110, 0),
        // cell 100x50 and a centred pivot give (160, -25).
        cell.m_AnchoredPosition = {offset.x + m_CellSize.x * cell.m_Pivot.x,
                                   -offset.y - m_CellSize.y * (1.0f - cell.m_Pivot.y)};
    }
}

}  // namespace Engine
