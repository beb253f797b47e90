/*
 * Checks the behaviour shared by all screens on a bare screen type: how the canvas scaler is
 * matched to the device, how showing and hiding drive the state and the feedback sequences, and
 * which camera the canvas gets. Each test, and each case in a loop, builds its screen in a fresh
 * world, so nothing carries over. Input size and camera tag are set before the build because the
 * screen picks them up while it is set up. The build callback adjusts the screen's parts, and
 * counting feedbacks write into the test's own variables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/feedback/Feedback.h"
#include "engine/render/Camera.h"
#include "game/ui/core/Screen.h"
#include "UiWorld.h"

namespace {

using Tarnel::Core::UI::Screen;
using Tarnel::Core::UI::ScreenSetup;

// The screen passes itself as the template argument and adds nothing, so the tests see the base
// behaviour alone.
struct PlainScreen : Screen<PlainScreen> {};

// Counts how often its sequence played it.
struct CountingFeedback : Engine::Feedback {
    // Not owned and not checked in OnPlay, so it must point to a living counter before the
    // sequence first plays.
    int* plays = nullptr;
    void OnPlay(const glm::vec3&, float) override { ++*plays; }
};

TEST(ScreenSetup, TabletsFromSevenAndAHalfInchesMatchTheHeightPhonesTheWidth) {
    struct Case {
        const char* device;
        glm::ivec2 pixels;
        float dpi;
        float match;
        float canvasScale;  // what the input is told: screen pixels per pixel of the 1080x1920 layout
    };
    // The diagonal in pixels divided by the dpi decides. 414x552 is 690 pixels, or 6.9 inches, and
    // matches the width; 450x600 is 750 pixels, or exactly 7.5 inches, and already matches the
    // height. Without a dpi the height is matched too.
    const std::vector<Case> cases{
        {"5.5-inch phone", {1080, 1920}, 400.0f, 0.0f, 1.0f},
        {"a 540x960 window", {540, 960}, 200.0f, 0.0f, 0.5f},
        {"6.9-inch phone", {414, 552}, 100.0f, 0.0f, 414.0f / 1080.0f},
        {"7.5-inch tablet", {450, 600}, 100.0f, 1.0f, 600.0f / 1920.0f},
        {"no dpi reported", {1080, 1920}, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Testing::TestWorld world;
        world.Runtime().GetInput().SetScreen(c.pixels.x, c.pixels.y, c.dpi);
        auto& screen = Testing::BuildScreen<PlainScreen>(world, c.device, [](PlainScreen& s) {
            // The scaler sits on the screen's first child, the panel, not on the screen object
            // itself.
            auto* scaler = s.GetTransform().Child(0)->Owner().GetComponent<Engine::CanvasScaler>();
            scaler->m_UiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler->m_ReferenceResolution = {1080.0f, 1920.0f};
        });
        ASSERT_NE(screen.m_CanvasScaler.Get(), nullptr) << c.device;
        EXPECT_EQ(screen.m_CanvasScaler->m_MatchWidthOrHeight, c.match) << c.device;
        EXPECT_NEAR(world.Runtime().GetInput().CanvasScale(), c.canvasScale, 1e-5f) << c.device;
        EXPECT_FALSE(Testing::PanelOf(screen).ActiveSelf()) << c.device << ": the panel waits for the show sequence";
    }
    EXPECT_NEAR(ScreenSetup::DiagonalInches({414, 552}, 100.0f), 6.9f, 1e-5f);
}

TEST(Screen, ShowPlaysOnceWhileShownAndEveryHidePlaysAgain) {
    Testing::TestWorld world;
    int shows = 0, hides = 0;
    auto& screen = Testing::BuildScreen<PlainScreen>(world, "Screen", [&](PlainScreen& s) {
        // The counter joins the show sequence that is already there, so the sequence still
        // activates the panel.
        s.m_ShowFeedback->AddFeedback<CountingFeedback>().plays = &shows;
        // A hide sequence that stays awake to be counted, besides the panel's own.
        auto& hide = world.Create("HideSequence", &s.GetTransform()).AddComponent<Engine::FeedbackSequence>();
        hide.AddFeedback<CountingFeedback>().plays = &hides;
        s.m_HideFeedback = &hide;
    });
    world.Frames(1);  // at start a hidden screen plays its hide sequence once
    EXPECT_EQ(screen.m_State, PlainScreen::State::Hidden);
    EXPECT_EQ(hides, 1);

    screen.Show();
    screen.Show();
    EXPECT_EQ(screen.m_State, PlainScreen::State::Shown);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(Testing::PanelOf(screen).ActiveSelf());

    screen.Hide();
    screen.Hide();
    EXPECT_EQ(screen.m_State, PlainScreen::State::Hidden);
    // One play at start and one for each of the two Hide calls: unlike Show, Hide does not stop
    // when the state is already Hidden.
    EXPECT_EQ(hides, 3);
}

TEST(Screen, WithoutSequencesOnlyTheStateChanges) {
    Testing::TestWorld world;
    auto& screen = Testing::BuildScreen<PlainScreen>(world, "Screen", [](PlainScreen& s) {
        s.m_ShowFeedback = nullptr;
        s.m_HideFeedback = nullptr;
    });
    world.Frames(1);
    screen.Show();
    EXPECT_TRUE(screen.IsShown());
    // Show itself only changes the state; activating the panel is the work of the show sequence,
    // which is null here.
    EXPECT_FALSE(Testing::PanelOf(screen).ActiveSelf());
    screen.Hide();
    EXPECT_FALSE(screen.IsShown());
}

TEST(Screen, TheTaggedInterfaceCameraDrawsTheScreensCanvas) {
    for (const bool tagged : {true, false}) {
        Testing::TestWorld world;
        Engine::SceneObject& cameraObject = world.Create("UI Camera");
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        if (tagged) cameraObject.SetTag("UICamera");
        auto& screen = Testing::BuildScreen<PlainScreen>(world, "Screen");
        auto* canvas = Testing::PanelOf(screen).GetComponent<Engine::Canvas>();
        const std::string what = tagged ? "tagged" : "untagged";
        EXPECT_EQ(screen.m_UICamera.Get(), tagged ? &camera : nullptr) << what;
        // Without the tag the screen leaves its canvas reference empty as well, and does not fall
        // back on the untagged camera.
        EXPECT_EQ(screen.m_Canvas.Get(), tagged ? canvas : nullptr) << what;
        EXPECT_EQ(canvas->m_WorldCamera.Get(), tagged ? &camera : nullptr) << what;
    }
}

}  // namespace
