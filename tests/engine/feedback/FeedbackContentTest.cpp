/*
 * Loads a scene from JSON text and checks that the FeedbackSequence in it plays its steps, and
 * that a copy of it is independent. The fixture writes the scene to temporary content, builds a
 * world on that folder and finds the button, whose children are the icon and hint the steps act
 * on. One test plays the loaded sequence; the other instantiates the button, plays the copy and
 * looks at both sets of children.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <memory>
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/feedback/ScaleFeedback.h"
#include "engine/feedback/SetActiveFeedback.h"
#include "engine/object/World.h"
#include "support/SceneSteps.h"
#include "support/TempContent.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// A designer's sequence: grow the icon to twice its size over 0.2 s, hide the hint at 0.1 s.
const char* const kScene = R"({"objects": [
    {"id": "button", "name": "Button", "components": [{"type": "FeedbackSequence", "fields": {
        "m_InitialiseOnStart": true,
        "m_Feedbacks": [
            {"type": "ScaleFeedback", "fields": {"m_Label": "grow", "m_Target": "icon", "m_Duration": 0.2,
                                                 "m_Ease": 0, "m_Mode": 0, "m_Destination": {"x": 2, "y": 2, "z": 2}}},
            {"type": "SetActiveFeedback", "fields": {"m_Delay": 0.1, "m_Target": "hint", "m_Mode": 1}}
        ]}}],
     "children": [{"id": "icon", "name": "Icon"}, {"id": "hint", "name": "Hint"}]}
]})";

class FeedbackContent : public ::testing::Test {
protected:
    // The scene has to be written before it is loaded. A constructor cannot use gtest's returning
    // ASSERT macros, so a failed load is just recorded here and each test checks button for null
    // itself.
    FeedbackContent() {
        content.Write("scenes/Menu.json", kScene);
        world = std::make_unique<Testing::TestWorld>(content.Root());
        const auto operation = Testing::LoadScene(*world, "Menu");
        EXPECT_FALSE(operation->Failed()) << operation->Error();
        button = world->World().FindByName("Button");
    }
    static SceneObject& Child(SceneObject& parent, std::size_t index) {
        return parent.GetTransform().Child(index)->Owner();
    }

    // Declared before world, so it is destroyed after the world that was built on its folder.
    Testing::TempContent content;
    std::unique_ptr<Testing::TestWorld> world;
    SceneObject* button = nullptr;
};

TEST_F(FeedbackContent, ASequenceBuiltFromContentPlaysItsTypedSteps) {
    ASSERT_NE(button, nullptr);
    FeedbackSequence& sequence = *button->GetComponent<FeedbackSequence>();
    ASSERT_EQ(sequence.m_Feedbacks.size(), 2u);
    EXPECT_EQ(sequence.m_Feedbacks[0]->m_Label, "grow");
    EXPECT_FLOAT_EQ(sequence.TotalDuration(), 0.2f);
    SceneObject& icon = Child(*button, 0);
    SceneObject& hint = Child(*button, 1);

    world->Frames(1);
    sequence.Play();
    // Half of the 0.2 s growth has passed, so the scale is 1 + 0.5 * (2 - 1) = 1.5, and the hide
    // step falls due.
    world->Frames(5);  // 0.1 s
    EXPECT_TRUE(Near(icon.GetTransform().LocalScale(), {1.5f, 1.5f, 1.5f}));
    EXPECT_FALSE(hint.ActiveSelf());
    world->Frames(6);
    EXPECT_TRUE(Near(icon.GetTransform().LocalScale(), {2, 2, 2}));
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(FeedbackContent, ACopiedSequenceAnimatesTheCopysOwnParts) {
    ASSERT_NE(button, nullptr);
    SceneObject* copy = Instantiate(*button);
    ASSERT_NE(copy, nullptr);
    FeedbackSequence& copied = *copy->GetComponent<FeedbackSequence>();
    ASSERT_EQ(copied.m_Feedbacks.size(), 2u);
    // The steps are cloned, not shared between the two sequences.
    EXPECT_NE(copied.m_Feedbacks[0].get(), button->GetComponent<FeedbackSequence>()->m_Feedbacks[0].get());
    const auto* grow = dynamic_cast<const ScaleFeedback*>(copied.m_Feedbacks[0].get());
    ASSERT_NE(grow, nullptr);
    // References within the copied tree must lead to the copy's own children; otherwise playing
    // the copy would grow the source's icon.
    EXPECT_EQ(grow->m_Target.Get(), &Child(*copy, 0));
    EXPECT_EQ(static_cast<const SetActiveFeedback&>(*copied.m_Feedbacks[1]).m_Target.Get(), &Child(*copy, 1));

    world->Frames(1);
    copied.Play();
    world->Frames(11);
    EXPECT_TRUE(Near(Child(*copy, 0).GetTransform().LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(Child(*button, 0).GetTransform().LocalScale(), {1, 1, 1})) << "the source is not played";
    EXPECT_TRUE(Child(*button, 1).ActiveSelf());
}

}  // namespace
