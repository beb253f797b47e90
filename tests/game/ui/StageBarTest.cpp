/*
 * Checks which row of items the stage bar shows for a level, and the number and look of each item.
 * The fixture wires a bar by hand, `Setup` fills it for a level, and `Row` turns the visible row
 * into a short string, so one comparison covers every item. Each test reuses one bar for several
 * levels, so looks left over from the previous `Setup` would show up too. Bonus levels come from
 * the remote boss table, which must be changed before `Setup` is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/TextLabel.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/ui/bars/StageBar.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Remote::RemoteVariables;
using Tarnel::UI::StageBar;

// A bar with its two rows of items, each item with its six looks and a number label, over a boss
// table of ten ordinary finishes.
class StageBarTest : public ::testing::Test {
protected:
    StageBarTest() {
        remote = RemoteVariables::Instance();
        EXPECT_NE(remote, nullptr);
        remote->m_BossData.m_Datas.assign(10, {});
        Engine::SceneObject& object = world.Create("StageBar");
        bar = &object.AddComponent<StageBar>();
        bar->m_FirstItemsContainer = &world.Create("First", &object.GetTransform());
        bar->m_ItemsContainer = &world.Create("Groups", &object.GetTransform());
        bar->m_BonusLevelBar = &world.Create("Bonus", &object.GetTransform());
        // The first row holds six items and the later one five, as the expected strings show.
        for (int i = 0; i < StageBar::kFirstGroupSize; ++i) bar->m_FirstItems.push_back(&Item(*bar->m_FirstItemsContainer));
        for (int i = 0; i < StageBar::kGroupSize; ++i) bar->m_Items.push_back(&Item(*bar->m_ItemsContainer));
    }
    StageBarItem& Item(Engine::SceneObject& container) {
        Engine::SceneObject& object = world.Create("Item", &container.GetTransform());
        auto& item = object.AddComponent<StageBarItem>();
        // The list holds the addresses of the item's handles, so the loop fills the handles
        // themselves. No look is switched off here; leaving just one active is up to `Setup`.
        for (auto* look : {&item.m_LockedState, &item.m_CurrentState, &item.m_DoneState, &item.m_ChestState,
                           &item.m_CurrentChestState, &item.m_BonusState})
            *look = &world.Create("Look", &object.GetTransform());
        // The label is on the item and not on a look, so the number can be read whichever look is
        // active.
        item.m_LevelTexts.push_back(&object.AddComponent<Engine::TextLabel>());
        return item;
    }
    // The shown row as "<number><look>" per item, the look being the one active object:
    // C current, D done, N next (locked), H chest, O current chest, B bonus.
    std::string Row() {
        const bool first = bar->m_FirstItemsContainer->ActiveSelf();
        EXPECT_NE(first, bar->m_ItemsContainer->ActiveSelf()) << "exactly one row shows";
        std::string row;
        for (const auto& handle : first ? bar->m_FirstItems : bar->m_Items) {
            StageBarItem& item = *handle;
            // Collects a mark for each active look, so a fault shows in the text: two looks give
            // something like "9CB", and none leaves a bare "9".
            std::string looks;
            const std::pair<Engine::Handle<Engine::SceneObject>*, char> marks[] = {
                {&item.m_CurrentState, 'C'}, {&item.m_DoneState, 'D'}, {&item.m_LockedState, 'N'},
                {&item.m_ChestState, 'H'}, {&item.m_CurrentChestState, 'O'}, {&item.m_BonusState, 'B'}};
            for (const auto& [look, mark] : marks)
                if ((*look)->ActiveSelf()) looks += mark;
            row += (row.empty() ? "" : " ") + item.m_LevelTexts[0]->Text() + looks;
        }
        return row;
    }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    RemoteVariables* remote = nullptr;
    StageBar* bar = nullptr;
};

TEST_F(StageBarTest, LevelsSixThenGroupsOfFiveEachEndingOnAChest) {
    struct Case {
        int level;
        const char* row;
    };
    // After level 6 a group starts at 7 + 5 * ((level - 7) / 5) in whole numbers: level 9 gives 7
    // to 11, level 21 gives 17 to 21. Levels 6 and 7 sit on either side of the change of rows.
    const std::vector<Case> cases{
        {1, "1C 2N 3N 4N 5N 6O"},  {6, "1D 2D 3D 4D 5D 6O"},   {7, "7C 8N 9N 10N 11H"},
        {9, "7D 8D 9C 10N 11H"},   {11, "7D 8D 9D 10D 11O"},   {12, "12C 13N 14N 15N 16H"},
        {21, "17D 18D 19D 20D 21O"},
    };
    for (const Case& c : cases) {
        bar->Setup(c.level);
        EXPECT_EQ(Row(), c.row) << "level " << c.level;
        EXPECT_FALSE(bar->m_BonusLevelBar->ActiveSelf()) << "level " << c.level;
    }
}

TEST_F(StageBarTest, BonusLevelsShowTheBonusLookAndACurrentOneTheBonusBar) {
    using Tarnel::Data::Remote::FinishType;
    remote->m_BossData.m_Datas[8].m_FinishType = FinishType::Finish_Bonus;  // level 9, and 19, 29, ...
    bar->Setup(7);
    EXPECT_EQ(Row(), "7C 8N 9B 10N 11H");
    EXPECT_FALSE(bar->m_BonusLevelBar->ActiveSelf());
    // The bonus look replaces the current one, so the item reads B rather than C and only the
    // bonus bar tells that the level is being played.
    bar->Setup(9);
    EXPECT_EQ(Row(), "7D 8D 9B 10N 11H");
    EXPECT_TRUE(bar->m_BonusLevelBar->ActiveSelf());
    bar->Setup(10);
    EXPECT_EQ(Row(), "7D 8D 9D 10C 11H");  // a bonus level played is done like any other
    EXPECT_FALSE(bar->m_BonusLevelBar->ActiveSelf());
}

}  // namespace
