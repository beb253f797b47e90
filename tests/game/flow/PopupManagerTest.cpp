// Which popup opens before which level, from the remote popup table.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/popup/PopupManager.h"
#include "game/ui/popups/BasePopupScript.h"
#include "support/TestWorld.h"
#include "../ui/UiWorld.h"

namespace {

using Tarnel::Data::Remote::PopupData;
using Tarnel::Data::Remote::PopupEntry;
using Tarnel::Data::Remote::PopupLevelData;
using Tarnel::Managers::PopupManager;

PopupEntry Popup(const std::string& name, std::vector<PopupLevelData> levels) {
    PopupEntry entry;
    entry.m_PopupName = name;
    entry.m_LevelDatas = std::move(levels);
    return entry;
}

TEST(PopupScheduleTest, AnEntryMatchesItsLevelInEveryPassAndTheEarlierPopupWins) {
    PopupData table;
    // Level 5 stands in both popups, with the numbers 1 and 9. A result of 1 therefore shows that
    // the first popup in the table was taken.
    table.m_PopUpData = {Popup("weapon", {{5, 1}, {20, 2}}), Popup("level", {{5, 9}, {7, 3}})};
    // The popup is an index into the table and integerData the number stored with the matching
    // entry. Both are compared only in rows that expect a match.
    struct Row {
        const char* rule;
        std::int32_t level;
        std::size_t levelsPerPass;
        bool matches;
        std::size_t popup;
        std::int32_t integerData;
    };
    // The level is reduced to its place within a pass: 45 with 20 levels a pass is 45 - 40 = 5. A
    // remainder of 0 stands for the last level of the pass, so 40 is 20 and not 0. With no levels
    // in a pass there is nothing to divide by, and no entry matches.
    const std::vector<Row> rows = {
        {"the level named", 5, 20, true, 0, 1},
        {"the same level a pass later", 25, 20, true, 0, 1},
        {"two passes later", 45, 20, true, 0, 1},
        {"a level of no entry", 4, 20, false, 0, 0},
        {"the pass's last level matches 20 (20 mod 20 = 0)", 20, 20, true, 0, 2},
        {"and again a pass later", 40, 20, true, 0, 2},
        {"a later popup's own level", 7, 20, true, 1, 3},
        {"with 10 levels a pass, 15 is 5 again", 15, 10, true, 0, 1},
        {"with 10 levels a pass, 17 is 7", 17, 10, true, 1, 3},
        {"no level list: nothing to count passes by", 5, 0, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        const auto match = PopupManager::FindEntry(table, row.level, row.levelsPerPass);
        ASSERT_EQ(match.has_value(), row.matches);
        // Reached only when the row expected no match, since the check above has already ended the
        // test on a disagreement.
        if (!match) continue;
        EXPECT_EQ(match->m_Popup, row.popup);
        EXPECT_EQ(match->m_IntegerData, row.integerData);
    }
}

// The shipped data assets, a popup manager with two popups and a game manager that never starts
// its loop (its component is off), so a test says whether a level was played yet.
class PopupManagerTest : public ::testing::Test {
protected:
    // Sets up in order of need: the event manager that carries the tap event, then the data, then
    // the game manager, and last the popup manager under test.
    PopupManagerTest() {
        Testing::AddEventManager(world);
        player = Tarnel::Data::Local::PlayerData::Instance();
        remote = Tarnel::Data::Remote::RemoteVariables::Instance();
        // A constructor cannot use ASSERT, which returns from the function, so this only records
        // the failure and the lines below still use both pointers.
        EXPECT_TRUE(player && remote) << "the data assets must resolve";
        player->m_Data = {};
        // Only the number of entries matters here: 20 equal names make a pass of 20 levels.
        remote->m_LevelOrderData.m_LevelList = std::vector<std::string>(20, "Level_1");
        remote->m_PopupData.m_PopUpData = {Popup("weapon", {{5, 1}}), Popup("level", {{5, 9}, {7, 3}})};

        Engine::SceneObject& gameObject = world.Create("GameManager");
        gameObject.SetActive(false);
        game = &gameObject.AddComponent<Tarnel::Managers::GameManager>();
        // Disabled while its object is still off, so the component is not running when the object
        // is switched on.
        game->SetEnabled(false);
        gameObject.SetActive(true);

        // The popups are added in the order of the remote table, because the table's index selects
        // the entry in m_PopupList: 0 is "weapon" and 1 is "level". They start switched off, so an
        // active one has been opened by the manager.
        manager = &Testing::BuildScreen<PopupManager>(world, "PopupManager", [&](PopupManager& m) {
            for (const char* name : {"WeaponPopup", "LevelPopup"}) {
                Engine::SceneObject& popup = world.Create(name, &Testing::PanelOf(m).GetTransform());
                popup.SetActive(false);
                m.m_PopupList.emplace_back(&popup.AddComponent<Tarnel::UI::BasePopupScript>());
            }
        });
        world.Frames(1);
    }

    // Takes the level number as the popup table counts it, from 1, and stores the index, from 0:
    // level 5 is index 4.
    void ComingLevel(std::int32_t number) { player->m_Data.m_CurrentLevelIndex = number - 1; }
    bool Open(std::size_t popup) { return manager->m_PopupList.at(popup)->GetSceneObject().ActiveSelf(); }
    // Fires the event by hand in place of the level loop, which is not running here.
    void WaitTapToPlay() { Tarnel::Managers::EventManager::TriggerEvent("WaitTapToPlayStart"); }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    // These four point to objects owned elsewhere, by the world or the asset store, and are valid
    // only while the world exists.
    Tarnel::Data::Local::PlayerData* player = nullptr;
    Tarnel::Data::Remote::RemoteVariables* remote = nullptr;
    Tarnel::Managers::GameManager* game = nullptr;
    PopupManager* manager = nullptr;
};

TEST_F(PopupManagerTest, TheRunsFirstTapToPlayNeverOpensAPopup) {
    ComingLevel(5);
    WaitTapToPlay();
    EXPECT_FALSE(Open(0));
    EXPECT_FALSE(manager->IsShown());

    // The level and the table are unchanged, so this flag alone decides that the second event
    // opens a popup.
    game->m_IsFirstOpen = false;
    WaitTapToPlay();
    EXPECT_TRUE(Open(0)) << "level 5 is the first popup's, though the second lists it too";
    EXPECT_FALSE(Open(1));
    EXPECT_TRUE(manager->IsShown());
    EXPECT_TRUE(Testing::PanelOf(*manager).ActiveSelf());
}

TEST_F(PopupManagerTest, ThePopupsNumberIsTheMatchingEntrysOr99) {
    game->m_IsFirstOpen = false;
    // 27 is level 7 in the second pass of 20, which the second popup lists with the number 3.
    // Level 8 below is in no entry, so the fallback number comes back.
    ComingLevel(27);
    EXPECT_EQ(manager->GetPopupIntegerData(), 3);
    WaitTapToPlay();
    EXPECT_TRUE(Open(1));
    ComingLevel(8);
    EXPECT_EQ(manager->GetPopupIntegerData(), PopupManager::kNoPopupData);
}

// A popup's hide closes the manager's screen too, so the next popup's show plays again.
TEST_F(PopupManagerTest, APopupClosedOpensAgainAtItsNextLevel) {
    game->m_IsFirstOpen = false;
    ComingLevel(7);
    WaitTapToPlay();
    ASSERT_TRUE(Open(1));
    // Closes the manager's screen but leaves the popup's own object on, which is why it is
    // switched off separately below.
    manager->m_PopupList[1]->DontKeep();
    EXPECT_FALSE(manager->IsShown());
    EXPECT_FALSE(Testing::PanelOf(*manager).ActiveSelf());
    manager->m_PopupList[1]->GetSceneObject().SetActive(false);  // its hide sequence's work in content

    // The same entry as before, one pass later: 27 - 20 = 7. It opens only if the earlier close
    // reset the manager's shown state.
    ComingLevel(27);
    WaitTapToPlay();
    EXPECT_TRUE(Open(1));
    EXPECT_TRUE(Testing::PanelOf(*manager).ActiveSelf());
}

TEST_F(PopupManagerTest, ATableLongerThanThePopupListIsReportedNotRead) {
    game->m_IsFirstOpen = false;
    // The table now has three popups and the manager's list two. The match for level 9 has index
    // 2, one past the last valid index, so the manager has to log it and stay closed.
    remote->m_PopupData.m_PopUpData.push_back(Popup("missing", {{9, 1}}));
    ComingLevel(9);
    WaitTapToPlay();
    EXPECT_FALSE(manager->IsShown());
    EXPECT_TRUE(world.Logged("Popup 2 of the remote popup table has no popup in m_PopupList (2 entries)"));
}

}  // namespace
