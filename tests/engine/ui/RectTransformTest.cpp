#include "UiFixture.h"

#include <functional>
#include <vector>

#include "engine/ui/GridLayout.h"

namespace {

using namespace Engine;
using Testing::UiFixture;

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, ScreenRectanglesFollowAnchorsPivotPositionAndSize) {
    // A panel of 400 x 300 centred on the 1080 x 1920 screen: 340..740 x 810..1110.
    RectTransform& panel = AddRect("Panel", m_canvasObject, {.size = {400, 300}});
    struct Case {
        const char* name;
        Layout layout;
        Rect expected;
    };
    const std::vector<Case> cases{
        {"centred point anchor", {.size = {100, 50}}, {{490, 935}, {590, 985}}},
        {"moved", {.position = {10, -20}, .size = {100, 50}}, {{500, 915}, {600, 965}}},
        {"bottom-left pivot", {.pivot = {0, 0}, .size = {100, 50}}, {{540, 960}, {640, 1010}}},
        {"anchored top-right", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {100, 50}},
         {{640, 1060}, {740, 1110}}},
        {"stretched to fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}}, {{340, 810}, {740, 1110}}},
        {"stretched with insets of 10",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -20}},
         {{350, 820}, {730, 1100}}},
        {"bottom strip", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 40}},
         {{340, 810}, {740, 850}}},
    };
    for (const Case& c : cases) {
        RectTransform& rect = AddRect(c.name, panel.GetSceneObject(), c.layout);
        EXPECT_EQ(rect.ScreenRect(), c.expected) << c.name;
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsScale) {
    RectTransform& panel = AddRect("Panel", m_canvasObject, {.size = {400, 300}});
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    RectTransform& child = AddRect("Child", panel.GetSceneObject(), {.pivot = {0, 0}, .position = {100, 0}, .size = {100, 100}});
    EXPECT_EQ(child.ScreenRect(), (Rect{{590, 960}, {640, 1010}}));
    EXPECT_EQ(panel.ScreenRect(), (Rect{{440, 885}, {640, 1035}}));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndBack) {
    RectTransform& coin = AddRect("Coin", m_canvasObject, {.size = {20, 20}});
    coin.ScreenRect();
    // Under a screen-space canvas, the world position is the pivot in screen pixels.
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(540, 960, 0));
    coin.GetTransform().SetPosition({100, 200, 0});
    EXPECT_EQ(coin.AnchoredPosition(), glm::vec2(-440, -760));
    EXPECT_EQ(coin.ScreenRect(), (Rect{{90, 190}, {110, 210}}));
    coin.SetAnchoredPosition({0, 100});
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(540, 1060, 0));
}

TEST_F(RectTransformTest, CanvasScalerMatchesWidthHeightOrABlend) {
    Input& input = m_world.Runtime().GetInput();
    m_scaler->m_UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    m_scaler->m_ReferenceResolution = {1080, 1920};
    // A bar across the top of the reference screen, 200 units high.
    RectTransform& bar = AddRect("Bar", m_canvasObject, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                                                      .size = {0, 200}});
    struct Case {
        glm::ivec2 screen;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    using Mode = CanvasScaler::ScreenMatchMode;
    const std::vector<Case> cases{
        {{1080, 1920}, Mode::MatchWidthOrHeight, 0, 1.0f},
        {{540, 1920}, Mode::MatchWidthOrHeight, 0, 0.5f},  // a narrow screen, matching the width
        {{540, 1920}, Mode::MatchWidthOrHeight, 1, 1.0f},  // the same, matching the height
        {{540, 3840}, Mode::MatchWidthOrHeight, 0.5f, 1.0f},  // halved and doubled balance out
        {{2160, 1920}, Mode::MatchWidthOrHeight, 0.5f, 1.41421356f},
        {{540, 3840}, Mode::Expand, 0, 0.5f},
        {{540, 3840}, Mode::Shrink, 0, 2.0f},
    };
    for (const Case& c : cases) {
        input.SetScreen(c.screen.x, c.screen.y, 400);
        m_scaler->m_ScreenMatchMode = c.mode;
        m_scaler->m_MatchWidthOrHeight = c.match;
        EXPECT_NEAR(m_canvas->ScaleFactor(), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
        // The bar spans the whole width and keeps its height in units.
        const Rect r = bar.ScreenRect();
        const float height = 200.0f * c.scale;
        EXPECT_NEAR(r.min.x, 0, 1e-3f);
        EXPECT_NEAR(r.max.x, static_cast<float>(c.screen.x), 1e-3f);
        EXPECT_NEAR(r.max.y, static_cast<float>(c.screen.y), 1e-2f);
        EXPECT_NEAR(r.min.y, static_cast<float>(c.screen.y) - height, 1e-2f);
    }
}

TEST_F(RectTransformTest, APanelSwitchedOnMidFrameIsLaidOutAtOnce) {
    // A panel shown by a feedback during the frame is drawn that same frame, before any hook of
    // its canvas has run: it must already be scaled to the screen, not drawn at reference size.
    m_world.Runtime().GetInput().SetScreen(540, 960, 200);
    m_scaler->m_UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    m_scaler->m_ReferenceResolution = {1080, 1920};
    RectTransform& button = AddRect("Button", m_canvasObject, {.position = {0, -400}, .size = {600, 200}});
    m_canvasObject.SetActive(false);
    m_world.Frames(1);
    m_canvasObject.SetActive(true);
    EXPECT_EQ(m_canvasObject.GetTransform().LocalScale(), glm::vec3(0.5f, 0.5f, 1.0f));
    EXPECT_EQ(button.LaidOutScreenRect(), (Rect{{120, 230}, {420, 330}}));
}

TEST_F(RectTransformTest, ABranchChangedWhileHiddenIsInPlaceAsSoonAsItIsShown) {
    // The canvas passes leave hidden branches alone; whatever changed meanwhile must hold the
    // moment the branch is shown (code reads a panel right after showing it), and after the pass.
    Input& input = m_world.Runtime().GetInput();
    struct HiddenChange {
        const char* what;
        std::function<void(RectTransform& panel, RectTransform& strip)> change;
        Rect expected;  // the strip along the bottom of a 400 x 300 panel centred on the screen
    };
    const std::vector<HiddenChange> rows{
        {"nothing", [](RectTransform&, RectTransform&) {}, {{340, 810}, {740, 850}}},
        {"its parent resized", [](RectTransform& panel, RectTransform&) { panel.m_SizeDelta = {600, 400}; },
         {{240, 760}, {840, 800}}},
        {"its own anchored position set", [](RectTransform&, RectTransform& strip) { strip.m_AnchoredPosition = {50, 0}; },
         {{390, 810}, {790, 850}}},
        {"the window resized", [&input](RectTransform&, RectTransform&) { input.SetScreen(540, 960, 200); },
         {{70, 330}, {470, 370}}},
        {"its Transform moved", [](RectTransform&, RectTransform& strip) { strip.GetTransform().SetPosition({100, 200, 0}); },
         {{-100, 200}, {300, 240}}},
    };
    for (const HiddenChange& row : rows) {
        SCOPED_TRACE(row.what);
        input.SetScreen(1080, 1920, 400);
        RectTransform& panel = AddRect(row.what, m_canvasObject, {.size = {400, 300}});
        RectTransform& strip = AddRect("Strip", panel.GetSceneObject(),
                                       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 40}});
        m_world.Frames(1);
        strip.GetSceneObject().SetActive(false);
        m_world.Frames(1);
        row.change(panel, strip);
        m_world.Frames(1);
        strip.GetSceneObject().SetActive(true);
        EXPECT_EQ(strip.LaidOutScreenRect(), row.expected) << "as it is shown";
        m_world.Frames(1);
        EXPECT_EQ(strip.LaidOutScreenRect(), row.expected) << "after the canvas pass";
        panel.GetSceneObject().SetActive(false);
    }
}

struct LayoutTestPlainPart : Component {};

TEST_F(RectTransformTest, TheCanvasPassFollowsWhatChangesInItsBranchWithoutNewRectangles) {
    // A canvas runs down the branch it found last time while nothing in it has changed: moving a
    // rectangle to another parent, taking a rectangle or adding a grid must each be laid out as a
    // fresh walk would (and nothing taken may be touched again).
    struct BranchChange {
        const char* what;
        std::function<void(SceneObject& left, SceneObject& right, RectTransform& item)> change;
        Rect expected;  // the item, a 20 x 20 square in its parent's bottom-left corner
    };
    const std::vector<BranchChange> rows{
        {"nothing", [](SceneObject&, SceneObject&, RectTransform&) {}, {{240, 860}, {260, 880}}},
        {"moved to the other panel",
         [](SceneObject&, SceneObject& right, RectTransform& item) { item.GetTransform().SetParent(&right.GetTransform(), false); },
         {{690, 910}, {710, 930}}},
        {"its panel's rectangle taken away (it stays put)",
         [this](SceneObject& left, SceneObject&, RectTransform&) { m_world.World().Destroy(*left.GetComponent<RectTransform>()); },
         {{240, 860}, {260, 880}}},
        {"its own rectangle swapped for another component (it stays put)",
         [this](SceneObject&, SceneObject&, RectTransform& item) {
             item.GetSceneObject().AddComponent<LayoutTestPlainPart>();
             m_world.World().Destroy(item);
         },
         {{240, 860}, {260, 880}}},
        {"a grid of 50 x 50 cells added to its panel",
         [](SceneObject& left, SceneObject&, RectTransform&) { left.AddComponent<GridLayout>().m_CellSize = {50, 50}; },
         {{240, 1010}, {290, 1060}}},
    };
    for (const BranchChange& row : rows) {
        SCOPED_TRACE(row.what);
        SceneObject& left = AddRect("Left", m_canvasObject, {.position = {-200, 0}, .size = {200, 200}}).GetSceneObject();
        SceneObject& right = AddRect("Right", m_canvasObject, {.position = {200, 0}, .size = {100, 100}}).GetSceneObject();
        RectTransform& item = AddRect("Item", left, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {20, 20}});
        SceneObject& itemObject = item.GetSceneObject();
        m_world.Frames(2);
        row.change(left, right, item);
        m_world.Frames(2);
        const auto* rect = itemObject.GetComponent<RectTransform>();
        const glm::vec3 corner = itemObject.GetTransform().Position();
        const Rect placed = rect ? rect->LaidOutScreenRect() : Rect{glm::vec2(corner), glm::vec2(corner) + glm::vec2(20.0f)};
        EXPECT_EQ(placed, row.expected);
        m_world.World().Destroy(left);
        m_world.World().Destroy(right);
        m_world.Frames(1);
    }
}

TEST_F(RectTransformTest, ARectangleMadeHiddenKeepsWhereItWasPutBeforeItIsShown) {
    // A pooled coin: made hidden, put on its spawn point by its Transform, then shown.
    SceneObject& pool = AddRect("Pool", m_canvasObject, {.size = {400, 300}}).GetSceneObject();
    pool.SetActive(false);
    m_world.Frames(1);
    RectTransform& coin = AddRect("Coin", pool, {.size = {20, 20}});
    pool.SetActive(true);
    coin.GetSceneObject().SetActive(false);
    m_world.Frames(1);
    coin.GetTransform().SetPosition({100, 200, 0});
    coin.GetSceneObject().SetActive(true);
    m_world.Frames(1);
    EXPECT_EQ(coin.GetTransform().Position(), glm::vec3(100, 200, 0));
    EXPECT_EQ(coin.AnchoredPosition(), glm::vec2(-440, -760));
}

TEST_F(RectTransformTest, AHiddenCellShownTakesItsPlaceInTheGridAndMovesTheOthersOn) {
    SceneObject& area = AddRect("Grid", m_canvasObject, {.pivot = {0, 1}, .size = {300, 100}}).GetSceneObject();
    auto& grid = area.AddComponent<GridLayout>();
    grid.m_CellSize = {100, 100};
    std::vector<RectTransform*> cells;
    for (const char* name : {"A", "B", "C"}) cells.push_back(&AddRect(name, area, {}));
    cells[0]->GetSceneObject().SetActive(false);
    m_world.Frames(1);
    // The grid's top-left corner is the screen's centre: cells of 100 fill rightwards from there.
    EXPECT_EQ(cells[1]->LaidOutScreenRect(), (Rect{{540, 860}, {640, 960}}));
    EXPECT_EQ(cells[2]->LaidOutScreenRect(), (Rect{{640, 860}, {740, 960}}));
    cells[0]->GetSceneObject().SetActive(true);
    m_world.Frames(1);
    for (int i = 0; i < 3; ++i) {
        const float left = 540.0f + 100.0f * static_cast<float>(i);
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->LaidOutScreenRect(), (Rect{{left, 860}, {left + 100, 960}})) << i;
    }
}

TEST_F(RectTransformTest, ConstantPixelSizeUsesItsFactor) {
    m_scaler->m_ScaleFactor = 2;
    RectTransform& box = AddRect("Box", m_canvasObject, {.size = {100, 100}});
    EXPECT_EQ(box.ScreenRect(), (Rect{{440, 860}, {640, 1060}}));
}

}  // namespace
