#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/ui/core/CoreSlider.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Core::UI::CoreSlider;

// A bar over a filled image, in a world of 0.02 s frames; the animations below last 0.1 s.
class CoreSliderTest : public ::testing::Test {
protected:
    CoreSliderTest() {
        Engine::SceneObject& object = world.Create("Bar");
        fill = &object.AddComponent<Engine::Image>();
        fill->m_Type = Engine::Image::Type::Filled;
        fill->m_FillAmount = 0.0f;
        slider = &object.AddComponent<CoreSlider>();
        slider->m_Fill = fill;
        world.Frames(1);  // calls come from a running game, whose frame time is known
    }
    float Fill() const { return fill->FillAmount(); }

    Testing::TestWorld world;
    Engine::Image* fill;
    CoreSlider* slider;
};

TEST_F(CoreSliderTest, EasesOutFromTheFillReachedAndEndsExactlyOnTheTarget) {
    slider->SetValueLerp(1.0f, 0.1f);
    EXPECT_EQ(Fill(), 0.0f);  // the first frame does not move the bar
    world.Frames(1);
    EXPECT_NEAR(Fill(), 0.2f, 1e-5f);  // 0.02 / 0.1 of the way
    world.Frames(1);
    EXPECT_NEAR(Fill(), 0.2f + 0.4f * 0.8f, 1e-5f);  // 0.04 / 0.1 of what was left
    world.Frames(5);
    EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(CoreSliderTest, ANewAnimationRestartsFromTheCurrentFillWithAFreshTimer) {
    slider->SetValueLerp(1.0f, 0.1f);
    world.Frames(2);
    const float reached = Fill();
    slider->SetValueLerp(0.0f, 0.1f);
    world.Frames(1);
    EXPECT_NEAR(Fill(), reached * 0.8f, 1e-5f);
    world.Frames(6);
    EXPECT_EQ(Fill(), 0.0f);  // the first animation no longer pulls towards 1
}

TEST_F(CoreSliderTest, SetValueLeavesARunningAnimationGoing) {
    slider->SetValueLerp(0.5f, 0.1f);
    world.Frames(1);
    slider->SetValue(1.0f);
    EXPECT_EQ(Fill(), 1.0f);
    world.Frames(1);
    EXPECT_NEAR(Fill(), 1.0f - 0.4f * 0.5f, 1e-5f);
    world.Frames(6);
    EXPECT_EQ(Fill(), 0.5f);
}

TEST_F(CoreSliderTest, ADurationOfZeroOrLessSetsTheTargetAtOnce) {
    for (const float duration : {0.0f, -1.0f}) {
        fill->m_FillAmount = 0.0f;
        slider->SetValueLerp(0.7f, duration);
        EXPECT_EQ(Fill(), 0.7f) << duration;
    }
}

}  // namespace
