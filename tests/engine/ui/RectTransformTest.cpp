#include "UiFixture.h"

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

TEST_F(RectTransformTest, ConstantPixelSizeUsesItsFactor) {
    m_scaler->m_ScaleFactor = 2;
    RectTransform& box = AddRect("Box", m_canvasObject, {.size = {100, 100}});
    EXPECT_EQ(box.ScreenRect(), (Rect{{440, 860}, {640, 1060}}));
}

}  // namespace
