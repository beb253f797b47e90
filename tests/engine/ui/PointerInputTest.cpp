/*
 * Checks which graphic a screen point hits and how buttons answer a pointer. The hit tests call
 * the raycaster directly. The button tests feed events into the world's input, where a
 * PointerInput component turns them into presses as frames run, and then read the click count, the
 * pressed state and the image's tint. Events carry real-time stamps or are pushed for the next
 * frame, so the number of frames run decides what a check sees.
 */
#include "UiFixture.h"
#include "engine/input/InputTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRaycaster.h"

namespace {

using namespace Engine;
using Testing::UiFixture;

class UiHitTest : public UiFixture {
protected:
    // Runs no frame and needs no PointerInput, so the answer reflects the graphics as they are at
    // the moment of the call.
    Graphic* HitAt(glm::vec2 point) { return UiRaycaster::Raycast(m_world.World(), point); }
};

TEST_F(UiHitTest, TheTopMostRaycastTargetCatchesThePointer) {
    // Back and front overlap in 200..300; the label is a child of back, over it.
    Image& back = ImageAt("Back", m_canvasObject, {0, 0}, {300, 300});
    Image& front = ImageAt("Front", m_canvasObject, {200, 0}, {500, 300});
    // Anchored to the centre of back at (150, 150), so an offset of -140 puts the label at 10..50
    // on both axes, around the point (20, 20).
    auto& label = AddRect("Label", back.GetSceneObject(), {.pivot = {0, 0}, .position = {-140, -140}, .size = {40, 40}})
                      .GetSceneObject()
                      .AddComponent<TextLabel>();
    struct Case {
        glm::vec2 point;
        Graphic* expected;
    };
    const std::vector<Case> cases{
        {{100, 100}, &back},
        {{250, 100}, &front},  // the later sibling is drawn over the earlier one
        {{400, 100}, &front},
        {{20, 20}, &label},    // a child is drawn over its parent
        {{600, 100}, nullptr},
        {{300, 300}, nullptr},  // the far edges belong to the neighbour, not the rectangle
    };
    for (const Case& c : cases) EXPECT_EQ(HitAt(c.point), c.expected) << c.point.x << "," << c.point.y;
}

TEST_F(UiHitTest, InactiveDisabledAndNonTargetGraphicsLetThePointerThrough) {
    Image& back = ImageAt("Back", m_canvasObject, {0, 0}, {300, 300});
    struct Case {
        const char* name;
        void (*hide)(Image&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const std::vector<Case> cases{
        {"object inactive", [](Image& i) { i.GetSceneObject().SetActive(false); }},
        {"parent inactive", [](Image& i) { i.GetTransform().Parent()->Owner().SetActive(false); }},
        {"graphic disabled", [](Image& i) { i.SetEnabled(false); }},
        {"not a raycast target", [](Image& i) { i.m_RaycastTarget = false; }},
    };
    for (const Case& c : cases) {
        // The holder fills the canvas, so positions inside it are still screen positions. It gives
        // the "parent inactive" case a parent to switch off without hiding back as well.
        auto& holder = AddRect(std::string(c.name) + " holder", m_canvasObject, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        // The holder's own image lies over back too, and would catch the pointer in its place if
        // it were a raycast target.
        holder.GetSceneObject().AddComponent<Image>().m_RaycastTarget = false;
        Image& front = ImageAt(c.name, holder.GetSceneObject(), {0, 0}, {300, 300});
        // Confirms that front is hit before it is hidden, so the change below is down to the hide
        // step alone.
        EXPECT_EQ(HitAt({100, 100}), &front) << c.name;
        c.hide(front);
        EXPECT_EQ(HitAt({100, 100}), &back) << c.name;
        // No frame runs between cases, so the holder is removed on the spot.
        m_world.World().DestroyNow(holder.GetSceneObject());
    }
}

TEST_F(UiHitTest, HigherSortingOrderCanvasIsOnTop) {
    Image& low = ImageAt("Low", m_canvasObject, {0, 0}, {300, 300});
    m_canvas->m_SortingOrder = 5;
    auto& other = m_world.Create("Overlay");
    other.AddComponent<RectTransform>();
    auto& overlay = other.AddComponent<Canvas>();
    Image& high = ImageAt("High", other, {0, 0}, {300, 300});
    EXPECT_EQ(HitAt({100, 100}), &low);  // sorting 5 over 0, though created later
    overlay.m_SortingOrder = 6;
    EXPECT_EQ(HitAt({100, 100}), &high);
    // The order of 6 still stands, so only the render mode can hand the hit back to low.
    overlay.m_RenderMode = Canvas::RenderMode::WorldSpace;  // world canvases take no screen pointer
    EXPECT_EQ(HitAt({100, 100}), &low);
}

// A button over 100..300 x 100..200 with a click counter, in a world that has a PointerInput to
// deliver events to it.
class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        m_world.Create("Pointer").AddComponent<PointerInput>();
        Image& image = ImageAt("Button", m_canvasObject, {100, 100}, {300, 200});
        m_button = &image.GetSceneObject().AddComponent<Button>();
        m_button->m_TargetGraphic = &image;
        // With no fade, a tint is complete in the frame that sets it, which Press relies on when
        // it samples the colour.
        m_button->m_Colors.m_FadeDuration = 0;
        m_button->OnClick().Subscribe([this] { ++m_clicks; });
        m_image = &image;
    }
    // Plays a press: down at `from` in frame 1, a move to `to` in frame 2, the lift in frame 3.
    void Press(glm::vec2 from, glm::vec2 to) {
        auto timeline = std::make_shared<InputTimeline>();
        // Stamps count from the present time because a test may press several times in one world;
        // fixed times would already have passed by the second press.
        const double now = m_world.Runtime().GetTime().RealTime();
        timeline->Down(now + 0.02, 0, from).Move(now + 0.04, 0, to).Up(now + 0.06, 0);
        m_world.Runtime().GetInput().AddSource(timeline);
        m_world.Frames(2);
        // Sampled between the move and the lift, while the pointer is still down.
        m_pressedTint = m_image->Tint();
        m_world.Frames(1);
        m_world.Runtime().GetInput().RemoveSource(*timeline);
    }
    Button* m_button;
    Image* m_image;
    Color m_pressedTint;
    int m_clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenLiftedInsideAfterGoingDownInside) {
    struct Case {
        const char* name;
        glm::vec2 from, to;
        int clicks;
    };
    const glm::vec2 inside{150, 150}, elsewhereInside{290, 110}, outside{500, 500};
    // The button spans 100..300 x 100..200, so (290, 110) is still inside near a corner and (500,
    // 500) is well clear.
    const std::vector<Case> cases{
        {"down and up inside", inside, inside, 1},
        {"slides within the button", inside, elsewhereInside, 1},
        {"slides off before lifting", inside, outside, 0},
        {"slides on from outside", outside, inside, 0},
    };
    for (const Case& c : cases) {
        m_clicks = 0;
        Press(c.from, c.to);
        EXPECT_EQ(m_clicks, c.clicks) << c.name;
        EXPECT_FALSE(m_button->IsPressed()) << c.name;
    }
}

TEST_F(ButtonTest, PressTintsWithThePressedColourAndReleaseRestoresNormal) {
    m_button->m_Colors.m_PressedColor = {0.5f, 0.5f, 0.5f, 1};
    Press({150, 150}, {150, 150});
    EXPECT_EQ(m_pressedTint, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(m_image->Tint(), Color::White());
}

TEST_F(ButtonTest, NonInteractableButtonNeitherClicksNorLetsThePressThrough) {
    // A button behind it must not take a tap meant for the greyed-out one.
    Image& cover = ImageAt("Cover", m_canvasObject, {100, 100}, {300, 200});
    // cover is a later sibling with the same rectangle as the fixture's button, so a press at
    // (150, 150) reaches this one first.
    auto& front = cover.GetSceneObject().AddComponent<Button>();
    front.m_TargetGraphic = &cover;
    front.m_Colors.m_FadeDuration = 0;
    int frontClicks = 0;
    front.OnClick().Subscribe([&] { ++frontClicks; });
    front.SetInteractable(false);
    // No frame has run since the call above, so the disabled tint must be applied by
    // SetInteractable itself.
    EXPECT_EQ(cover.Tint(), front.m_Colors.m_DisabledColor);

    Press({150, 150}, {150, 150});
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(m_clicks, 0);
    // The same press now clicks, which shows that the flag, and not the position or the setup,
    // held back the first one.
    front.SetInteractable(true);
    Press({150, 150}, {150, 150});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(ButtonTest, TransitionsFadeInRealTimeAndTakeTheOwnGraphicByDefault) {
    Image& other = ImageAt("Other", m_canvasObject, {600, 600}, {700, 700});
    auto& button = other.GetSceneObject().AddComponent<Button>();
    EXPECT_EQ(button.m_TargetGraphic, &other);
    // 0.1 s is five frames. The frame that takes the press leaves the tint white, two more bring
    // it to 1 - 0.04 / 0.1 = 0.6, and another three end it at black.
    button.m_Colors.m_FadeDuration = 0.1f;
    button.m_Colors.m_PressedColor = {0, 0, 0, 1};
    m_world.Runtime().GetTime().SetTimeScale(0);  // a paused game still shows its buttons pressing
    // The pointer is never lifted, so the button stays held and the fade can run to its end.
    m_world.Runtime().GetInput().Push(InputEvent::Down(0, {650, 650}));
    m_world.Frames(1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(other.Tint(), Color::White());  // the fade starts from the current tint
    m_world.Frames(2);
    EXPECT_NEAR(other.Tint().r, 0.6f, 1e-4f);
    m_world.Frames(3);
    EXPECT_EQ(other.Tint(), (Color{0, 0, 0, 1}));
}

TEST_F(ButtonTest, ButtonDestroyedWhileHeldIsForgotten) {
    auto timeline = std::make_shared<InputTimeline>();
    // Fixed stamps work here because no frame has run yet: the pointer goes down in frame 1 and
    // lifts in frame 3.
    timeline->Down(0.02, 0, {150, 150}).Up(0.06, 0);
    m_world.Runtime().GetInput().AddSource(timeline);
    m_world.Frames(1);
    EXPECT_TRUE(m_button->IsPressed());
    // Falls between the press and the lift. The frames below run past the lift, and m_button is
    // not read again.
    m_world.World().Destroy(m_button->GetSceneObject());
    m_world.Frames(3);
    EXPECT_EQ(m_clicks, 0);
}

}  // namespace
