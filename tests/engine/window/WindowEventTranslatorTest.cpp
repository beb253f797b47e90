/*
 * Hand-built SDL events go into the translator one at a time, and each test checks the engine
 * input event that comes back, or that nothing does. The translator remembers which fingers are
 * down between calls, so the order of events within a test matters. Positions pass through a
 * mapping that scales window points to frame pixels and turns y upwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/window/WindowEventTranslator.h"

namespace {

using Engine::InputEvent;
using Engine::WindowEventTranslator;
using Kind = InputEvent::Kind;

// Motion and button events live in different members of the SDL_Event union, so the type decides
// which one is filled. For a motion event the button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = button;
        event.button.which = which;
    }
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as points, so x and y
// here are fractions.
SDL_Event Touch(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

// The framework builds a new fixture for each test, so no finger is held when a test starts.
class WindowEventTranslatorTest : public testing::Test {
protected:
    WindowEventTranslator source;
    // Three equal sizes leave no scaling and no offset, only the y flip: window (10, 20) becomes
    // frame (10, 200 - 20) = (10, 180).
    WindowEventTranslator::Mapping plain{{100, 200}, {100, 200}, {100, 200}};
};

TEST(WindowEventTranslatorMapping, WindowPointsBecomeFramePixelsWithYUp) {
    struct Case {
        const char* what;
        WindowEventTranslator::Mapping mapping;
        glm::vec2 window, frame;
    };
    // In the HiDPI row x is 10 * 2 = 20 and y is 400 - 20 * 2 = 360. In the wide row a frame 100
    // wide in a window 200 wide leaves 50 on each side, so x is 60 - 50 = 10.
    const Case cases[] = {
        {"same sizes", {{100, 200}, {100, 200}, {100, 200}}, {10, 20}, {10, 180}},
        {"HiDPI: twice the pixels", {{100, 200}, {200, 400}, {200, 400}}, {10, 20}, {20, 360}},
        {"frame smaller than the window", {{100, 200}, {100, 200}, {50, 100}}, {10, 20}, {5, 90}},
        {"wide window: the frame sits centred", {{200, 200}, {200, 200}, {100, 200}}, {60, 20}, {10, 180}},
    };
    for (const Case& c : cases) {
        const glm::vec2 got = c.mapping.ToFrame(c.window);
        EXPECT_NEAR(got.x, c.frame.x, 1e-3f) << c.what;
        EXPECT_NEAR(got.y, c.frame.y, 1e-3f) << c.what;
    }
}

TEST_F(WindowEventTranslatorTest, LeftMouseButtonDragsFingerZero) {
    EXPECT_FALSE(source.Translate(Mouse(SDL_MOUSEMOTION, 5, 5), plain)) << "moving without a press is no finger";
    const auto down = source.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), plain);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, Kind::FingerDown);
    EXPECT_EQ(down->finger, 0);
    EXPECT_EQ(down->position, glm::vec2(10, 180));
    const auto move = source.Translate(Mouse(SDL_MOUSEMOTION, 30, 20), plain);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->kind, Kind::FingerMove);
    EXPECT_EQ(move->position, glm::vec2(30, 180));
    const auto up = source.Translate(Mouse(SDL_MOUSEBUTTONUP, 30, 20), plain);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, Kind::FingerUp);
    // The release ended the drag, so motion gives nothing again, as it did before the press.
    EXPECT_FALSE(source.Translate(Mouse(SDL_MOUSEMOTION, 40, 20), plain));
}

TEST_F(WindowEventTranslatorTest, OtherButtonsAndTouchMiceAreNotFingers) {
    EXPECT_FALSE(source.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), plain));
    // SDL marks the mouse events it makes up from touches with this id. Accepting them would turn
    // one touch into two fingers.
    EXPECT_FALSE(source.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), plain));
}

TEST_F(WindowEventTranslatorTest, TouchesTakeTheLowestFreeFinger) {
    ASSERT_TRUE(source.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), plain));
    const auto first = source.Translate(Touch(SDL_FINGERDOWN, 77, 0.5f, 0.25f), plain);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->finger, 1) << "the mouse holds finger 0";
    // Half of 100 is 50 across; a quarter of 200 is 50 down from the top, which is 150 with y up.
    EXPECT_EQ(first->position, glm::vec2(50, 150));
    const auto second = source.Translate(Touch(SDL_FINGERDOWN, 78, 0.1f, 0.1f), plain);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->finger, 2);
    const auto lifted = source.Translate(Touch(SDL_FINGERUP, 77, 0.5f, 0.25f), plain);
    ASSERT_TRUE(lifted);
    EXPECT_EQ(lifted->kind, Kind::FingerUp);
    EXPECT_EQ(lifted->finger, 1);
    // Touch 78 still holds finger 2 and the mouse finger 0, so 1 is the lowest free index.
    const auto third = source.Translate(Touch(SDL_FINGERDOWN, 79, 0.1f, 0.1f), plain);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->finger, 1) << "a lifted finger's index is free again";
    EXPECT_FALSE(source.Translate(Touch(SDL_FINGERMOTION, 1234, 0.1f, 0.1f), plain)) << "an unknown touch";
}

TEST_F(WindowEventTranslatorTest, KeysBecomeDebugKeysWithoutRepeats) {
    const auto down = source.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F1), plain);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, Kind::KeyDown);
    EXPECT_EQ(down->key, Engine::Key::F1);
    EXPECT_FALSE(source.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F1, 1), plain)) << "held keys repeat";
    // No press of this key came before, so a release is translated without a matching press.
    const auto digit = source.Translate(KeyEvent(SDL_KEYUP, SDL_SCANCODE_0), plain);
    ASSERT_TRUE(digit);
    EXPECT_EQ(digit->kind, Kind::KeyUp);
    EXPECT_EQ(digit->key, Engine::Key::Digit0);
    EXPECT_EQ(source.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q), plain)->key, Engine::Key::Q);
    EXPECT_FALSE(source.Translate(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_PLUS), plain)) << "keys the engine does not name";
}

}  // namespace
