// Tutorial hints answering the tutorial manager by id, and the cues that call it on the first levels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/local/PlayerData.h"
#include "game/flow/tutorial/TutorialCue.h"
#include "game/flow/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialObject.h"
#include "support/TestWorld.h"
#include "UiWorld.h"

namespace {

using Tarnel::Managers::EventManager;
using Tarnel::Managers::TutorialManager;
using Tarnel::UI::TutorialObject;

// Holds a world with an event bus, a tutorial manager and two hints. The tests rely on their
// order: hints[0] is "swipe" and hints[1] is "play".
class TutorialObjectTest : public ::testing::Test {
protected:
    TutorialObjectTest() {
        Testing::AddEventManager(world);
        tutorials = &world.Create("TutorialManager").AddComponent<TutorialManager>();
        for (const char* id : {"swipe", "play"}) hints.push_back(&Hint(id));
    }
    TutorialObject& Hint(const std::string& id) {
        Engine::SceneObject& object = world.Create("Tutorial " + id);
        // The object stays off until its id and target are set, because a hint hides its target
        // when it is enabled and needs m_TutorialObject by then.
        object.SetActive(false);
        auto& hint = object.AddComponent<TutorialObject>();
        hint.m_Id = id;
        // The thing shown and hidden is a child, not the hint's own object, so hiding it leaves
        // the hint active and able to answer the next announcement.
        Engine::SceneObject& hand = world.Create("Hand", &object.GetTransform());
        hint.m_TutorialObject = &hand;
        object.SetActive(true);
        return hint;
    }
    bool Showing(const TutorialObject& hint) const { return hint.m_TutorialObject->ActiveSelf(); }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    TutorialManager* tutorials = nullptr;
    std::vector<TutorialObject*> hints;
};

TEST_F(TutorialObjectTest, AnnouncingAnIdShowsAndHidesOnlyTheHintsWithThatId) {
    EXPECT_FALSE(Showing(*hints[0]));
    EXPECT_FALSE(Showing(*hints[1]));
    tutorials->ShowTutorial("swipe");
    EXPECT_TRUE(Showing(*hints[0]));
    EXPECT_FALSE(Showing(*hints[1]));
    tutorials->ShowTutorial("play");
    tutorials->HideTutorial("swipe");
    EXPECT_FALSE(Showing(*hints[0]));
    EXPECT_TRUE(Showing(*hints[1]));
    // An id that no hint carries must leave "play" showing; a hide that ignored the id would fail
    // here.
    tutorials->HideTutorial("nobody");
    EXPECT_TRUE(Showing(*hints[1]));
}

TEST_F(TutorialObjectTest, AHintStartsHiddenWheneverItIsEnabled) {
    tutorials->ShowTutorial("swipe");
    ASSERT_TRUE(Showing(*hints[0]));
    hints[0]->GetSceneObject().SetActive(false);
    hints[0]->GetSceneObject().SetActive(true);
    EXPECT_FALSE(Showing(*hints[0]));
    // Here the announcement comes while the hint is off. Switching it on afterwards must not
    // replay it.
    hints[0]->GetSceneObject().SetActive(false);
    tutorials->ShowTutorial("swipe");
    hints[0]->GetSceneObject().SetActive(true);
    EXPECT_FALSE(Showing(*hints[0])) << "an announcement made while it was off does not stay";
}

TEST_F(TutorialObjectTest, OnlyAStringIdMatches) {
    // Each row carries an id that is absent or of another type than std::string. The literal
    // "swipe" is stored as a const char*, so even the right text does not match.
    const std::vector<std::pair<const char*, Tarnel::Managers::EventParams>> rows = {
        {"no parameters at all", {}},
        {"no id", {{"name", std::string("swipe")}}},
        {"a C string, not a string", {{"id", "swipe"}}},
        {"a number", {{"id", 7}}},
    };
    for (const auto& [rule, params] : rows) {
        SCOPED_TRACE(rule);
        // The empty row is sent as a null pointer rather than an empty map, so listeners must cope
        // with having no parameters at all.
        EventManager::TriggerEvent("OnTutorialShow", params.empty() ? nullptr : &params);
        EXPECT_FALSE(Showing(*hints[0]));
    }
}

TEST_F(TutorialObjectTest, ACueShowsItsHintOnTheFirstLevelsOnly) {
    auto* player = Tarnel::Data::Local::PlayerData::Instance();
    ASSERT_NE(player, nullptr);
    auto& cue = world.Create("Cue").AddComponent<Tarnel::Managers::TutorialCue>();
    cue.m_Id = "swipe";
    cue.m_ShowOn = "WaitPlayerActStart";
    cue.m_HideOn = "WaitPlayerActEnd";
    cue.m_LastLevel = 2;
    // The event names were filled in after the component was added, so the cue is switched off and
    // on to run its enabling code again with them in place.
    cue.SetEnabled(false);
    cue.SetEnabled(true);
    for (const std::int32_t index : {0, 1, 2, 5}) {
        SCOPED_TRACE("level index " + std::to_string(index));
        player->m_Data.m_CurrentLevelIndex = index;
        EventManager::TriggerEvent("WaitPlayerActStart");
        // The level index counts from 0 while m_LastLevel counts from 1: with 2, indices 0 and 1
        // show the hint, and 2 and 5 do not.
        EXPECT_EQ(Showing(*hints[0]), index < 2);
        EXPECT_FALSE(Showing(*hints[1]));
        EventManager::TriggerEvent("WaitPlayerActEnd");
        EXPECT_FALSE(Showing(*hints[0]));
    }
}

}  // namespace
