/*
 * Checks the values and fill of a slider and the cell placement of a grid, using the canvas from
 * UiFixture. The slider tests set ranges and values, then read back the value, the notifications
 * recorded in m_changes and the fill's screen rectangle. The grid tests write the layout settings
 * as plain fields, run the canvas layout by hand and compare where the cells land.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Slider.h"

namespace {

using namespace Engine;
using Testing::UiFixture;

class SliderTest : public UiFixture {
protected:
    SliderTest() {
        // Centred on the 1080 x 1920 screen, the bar covers 440..640 x 950..970, which the fill
        // checks build on.
        RectTransform& bar = AddRect("Bar", m_canvasObject, {.size = {200, 20}});
        m_fill = &AddRect("Fill", bar.GetSceneObject(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        m_slider = &bar.GetSceneObject().AddComponent<Slider>();
        m_slider->m_FillRect = m_fill;
        // Keeps the notified values in order, so a test can see both what was announced and what
        // was not.
        m_slider->OnValueChanged().Subscribe([this](float v) { m_changes.push_back(v); });
    }
    RectTransform* m_fill;
    Slider* m_slider;
    std::vector<float> m_changes;
};

TEST_F(SliderTest, ValuesAreClampedToTheRangeAndRoundedForWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const std::vector<Case> cases{
        {0, 1, false, 0.25f, 0.25f},  {0, 1, false, -3, 0},      {0, 1, false, 7, 1},
        {10, 20, true, 14.6f, 15},     {10, 20, true, 25, 20},     {10, 20, true, 12.5f, 12},  // halves to even
        {0.5f, 2.5f, true, 0.4f, 0},   // clamped to 0.5 first, then rounded
        {-5, 5, false, 0, 0},
    };
    for (const Case& c : cases) {
        // One slider serves all the cases, so rounding and range are set before the value. What
        // the last case left behind may be clamped by SetRange, but SetValue then decides the
        // result.
        m_slider->m_WholeNumbers = c.whole;
        m_slider->SetRange(c.min, c.max);
        m_slider->SetValue(c.set);
        EXPECT_EQ(m_slider->Value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
}

TEST_F(SliderTest, ListenersHearRealChangesOnly) {
    m_slider->SetValue(0.5f);
    m_slider->SetValue(0.5f);
    m_slider->SetValue(2);  // clamped to 1
    m_slider->SetValue(3);  // still 1
    // Moves the value without adding to m_changes. Left at 1, it would already fit 0.5..1 and the
    // range change below would have nothing to announce.
    m_slider->SetValueWithoutNotify(0.2f);
    m_slider->SetRange(0.5f, 1);  // pushes 0.2 up to 0.5
    EXPECT_EQ(m_changes, (std::vector<float>{0.5f, 1.0f, 0.5f}));
}

TEST_F(SliderTest, FillStretchesFromTheStartSide) {
    m_slider->SetRange(0, 200);
    m_slider->SetValue(50);
    EXPECT_FLOAT_EQ(m_slider->NormalizedValue(), 0.25f);
    // A quarter of the 200 pixel bar is 50, measured from its left edge at 440.
    EXPECT_EQ(m_fill->ScreenRect(), (Rect{{440, 950}, {490, 970}}));
    m_slider->m_Direction = Slider::Direction::RightToLeft;
    m_slider->SetValue(100);
    // 100 of 200 is half the bar, now measured from the right edge at 640, so the fill starts at
    // 540.
    EXPECT_EQ(m_fill->ScreenRect(), (Rect{{540, 950}, {640, 970}}));
    // Value minus minimum over the width of the range would be 0 / 0 here, so the expected 0 has
    // to come from a special case.
    m_slider->SetRange(3, 3);  // an empty range shows nothing
    EXPECT_EQ(m_slider->NormalizedValue(), 0.0f);
}

class GridLayoutTest : public UiFixture {
protected:
    // A 340 x 250 grid whose top-left corner is at (0, 1000) on the screen, with five cells.
    GridLayoutTest() {
        // The anchors sit at the screen's bottom-left and the pivot at the grid's top-left, so the
        // position is that top-left corner and the grid reaches down to y = 750.
        RectTransform& area = AddRect("Grid", m_canvasObject, {.anchorMin = {0, 0}, .anchorMax = {0, 0},
                                                                .pivot = {0, 1}, .position = {0, 1000},
                                                                .size = {340, 250}});
        m_grid = &area.GetSceneObject().AddComponent<GridLayout>();
        m_grid->m_CellSize = {100, 50};
        m_grid->m_Spacing = {10, 5};
        // The cells start with the default 100 x 100 size; the grid has to resize them to 100 x
        // 50, which Corners checks.
        for (int i = 0; i < 5; ++i) m_cells.push_back(&AddRect("Cell" + std::to_string(i), area.GetSceneObject(), {}));
    }
    // The cells' top-left corners in screen pixels.
    std::vector<glm::vec2> Corners() {
        // The cases change plain fields and run no frame, so the layout is brought up to date here
        // before the cells are read.
        m_canvas->UpdateLayout();
        std::vector<glm::vec2> out;
        for (RectTransform* cell : m_cells) {
            const Rect r = cell->ScreenRect();
            EXPECT_EQ(r.Size(), glm::vec2(100, 50));
            // Rounding drops small float errors so the corners can be compared exactly. Y grows
            // upwards, which makes max.y the top edge.
            out.push_back({std::round(r.min.x), std::round(r.max.y)});
        }
        return out;
    }
    GridLayout* m_grid;
    std::vector<RectTransform*> m_cells;
};

TEST_F(GridLayoutTest, CellsArePlacedByConstraintCornerAxisAndAlignment) {
    using G = GridLayout;
    struct Case {
        const char* name;
        G::Constraint constraint;
        int count;
        G::Corner corner;
        G::Axis axis;
        G::Alignment alignment;
        Padding padding;
        std::vector<glm::vec2> corners;
    };
    // Cells step by 110 across and 55 down, size plus spacing. Three columns take 320 of the 340
    // units while a fourth would need 430. From the lower right, five cells in two columns make
    // three rows, so the first cell sits in the second column, two rows down, at (110, 890).
    const std::vector<Case> cases{
        {"as many columns as fit (3)", G::Constraint::Flexible, 0, G::Corner::UpperLeft, G::Axis::Horizontal,
         G::Alignment::UpperLeft, {},
         {{0, 1000}, {110, 1000}, {220, 1000}, {0, 945}, {110, 945}}},
        {"two fixed columns", G::Constraint::FixedColumnCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         G::Alignment::UpperLeft, {},
         {{0, 1000}, {110, 1000}, {0, 945}, {110, 945}, {0, 890}}},
        {"two fixed rows, filled by columns", G::Constraint::FixedRowCount, 2, G::Corner::UpperLeft,
         G::Axis::Vertical, G::Alignment::UpperLeft, {},
         {{0, 1000}, {0, 945}, {110, 1000}, {110, 945}, {220, 1000}}},
        {"from the lower right", G::Constraint::FixedColumnCount, 2, G::Corner::LowerRight, G::Axis::Horizontal,
         G::Alignment::UpperLeft, {},
         {{110, 890}, {0, 890}, {110, 945}, {0, 945}, {110, 1000}}},
        {"padded and centred", G::Constraint::FixedColumnCount, 2, G::Corner::UpperLeft, G::Axis::Horizontal,
         G::Alignment::MiddleCenter, {20, 0, 10, 0},
         // block 210 x 160 in 320 x 240: offsets (20 + 55, 10 + 40)
         {{75, 950}, {185, 950}, {75, 895}, {185, 895}, {75, 840}}},
    };
    for (const Case& c : cases) {
        // The same grid is reused, so all six settings are written for each case and none carries
        // over.
        m_grid->m_Constraint = c.constraint;
        m_grid->m_ConstraintCount = c.count;
        m_grid->m_StartCorner = c.corner;
        m_grid->m_StartAxis = c.axis;
        m_grid->m_ChildAlignment = c.alignment;
        m_grid->m_Padding = c.padding;
        EXPECT_EQ(Corners(), c.corners) << c.name;
    }
}

TEST_F(GridLayoutTest, InactiveChildrenTakeNoCell) {
    m_grid->m_Constraint = GridLayout::Constraint::FixedColumnCount;
    m_grid->m_ConstraintCount = 2;
    // With the first cell hidden, the second moves into the first place, whose top at 1000 and
    // height of 50 give a min of (0, 950), and the third follows one step of 110 to the right.
    m_cells[0]->GetSceneObject().SetActive(false);
    m_canvas->UpdateLayout();
    EXPECT_EQ(m_cells[1]->ScreenRect().min, glm::vec2(0, 950));
    EXPECT_EQ(m_cells[2]->ScreenRect().min, glm::vec2(110, 950));
}

}  // namespace
