// The shop's groups, tabs and carousel, and the tap-to-play screen's next-skin button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/ui/shop/ShopCarousel.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/shop/SkinButtonScript.h"
#include "game/weapons/skins/SkinController.h"
#include "game/weapons/skins/SkinProgress.h"
#include "support/TestWorld.h"
#include "UiWorld.h"

namespace {

namespace UI = Tarnel::UI;

// A tab (or group) with its container panel under `parent`.
template <class Tab>
Tab& MakeTab(Testing::TestWorld& world, const std::string& name, Engine::Transform& parent) {
    // The tab's object and its panel are siblings under `parent`, so switching the panel never
    // switches the tab's own object.
    Engine::SceneObject& object = world.Create(name, &parent);
    auto& tab = object.AddComponent<Tab>();
    Engine::SceneObject& container = world.Create(name + " panel", &parent);
    // The panel starts hidden, so a panel found active later was opened by the shop and was not
    // just left on from building.
    container.SetActive(false);
    tab.m_Container = &container;
    return tab;
}

// Two groups of three tabs, both counted from 0: `Tab(1, 2)` is the third tab of the second group,
// the object named "SkinsC". The tests drive the shop through `Show`, `Hide`, `ShowGroup` and
// `ShowTab` and read back which group and tab it holds active.
class ShopScreenTest : public ::testing::Test {
protected:
    ShopScreenTest() {
        Testing::AddEventManager(world);
        shop = &Testing::BuildScreen<UI::ShopScreen>(world, "ShopScreen", [&](UI::ShopScreen& s) {
            // Groups, tabs and their panels all lie flat under this one panel. Which tab belongs
            // to which group is told only by `m_Groups` and `m_Tabs`, so the order of filling
            // these lists decides what "first" means in the tests.
            Engine::Transform& panel = Testing::PanelOf(s).GetTransform();
            for (const char* groupName : {"Weapons", "Skins"}) {
                auto& group = MakeTab<UI::ShopGroup>(world, groupName, panel);
                for (const char* tabName : {"A", "B", "C"})
                    group.m_Tabs.emplace_back(&MakeTab<UI::ShopTab>(world, std::string(groupName) + tabName, panel));
                s.m_Groups.emplace_back(&group);
            }
        });
    }
    // `at` throws on a bad index, so a wrong number in a test fails there instead of reading past
    // the list.
    UI::ShopGroup& Group(std::size_t i) { return *shop->m_Groups.at(i); }
    UI::ShopTab& Tab(std::size_t group, std::size_t tab) { return *Group(group).m_Tabs.at(tab); }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    UI::ShopScreen* shop = nullptr;
};

TEST_F(ShopScreenTest, TheFirstOpeningShowsTheFirstGroupAndItsFirstTab) {
    shop->Show();
    EXPECT_EQ(shop->GetActiveGroup(), &Group(0));
    EXPECT_EQ(Group(0).GetActiveTab(), &Tab(0, 0));
    EXPECT_FALSE(Group(1).m_IsActive());
    EXPECT_FALSE(Tab(0, 1).m_IsActive());
}

// The second group and its third tab are picked because neither is a default. A shop that fell
// back to its first group, or a group that fell back to its first tab, would fail here.
TEST_F(ShopScreenTest, OpeningTheShopAgainShowsTheGroupAndTabLeftOpen) {
    shop->Show();
    shop->ShowGroup(&Group(1));
    Group(1).ShowTab(&Tab(1, 2));
    shop->Hide();
    shop->Show();
    EXPECT_EQ(shop->GetActiveGroup(), &Group(1));
    EXPECT_EQ(Group(1).GetActiveTab(), &Tab(1, 2));
    EXPECT_FALSE(Tab(1, 0).m_IsActive()) << "every other tab of the group is hidden";
    EXPECT_FALSE(Group(0).m_IsActive());
}

TEST_F(ShopScreenTest, ATabsButtonShowsItInPlaceOfTheLastOne) {
    // The fixture has already built the shop by now, so this button arrives after its group was
    // first set up.
    auto& button = Tab(0, 1).GetSceneObject().AddComponent<Tarnel::Core::UI::CoreButton>();
    Tab(0, 1).m_Button = &button;
    // Switching the group off first makes the next call a real change; the binding has to be done
    // before the click is raised below.
    Group(0).SetEnabled(false);
    Group(0).SetEnabled(true);  // binds the tab buttons it now has
    shop->Show();
    button.OnClick().Raise();
    EXPECT_EQ(Group(0).GetActiveTab(), &Tab(0, 1));
    EXPECT_FALSE(Tab(0, 0).m_IsActive());
}

// Three pages of 1080 reference pixels side by side.
class ShopCarouselTest : public ::testing::Test {
protected:
    ShopCarouselTest() {
        Engine::SceneObject& object = world.Create("Carousel");
        carousel = &object.AddComponent<UI::ShopCarousel>();
        Engine::SceneObject& container = world.Create("Pages", &object.GetTransform());
        carousel->m_PageContainer = &container.AddComponent<Engine::RectTransform>();
        grid = &container.AddComponent<Engine::GridLayout>();
        // A cell is 1080 wide with a gap of 20. The tests count the gap in the container's width,
        // but expect each page to move the container by 1080 alone.
        grid->m_CellSize = {1080.0f, 1200.0f};
        grid->m_Spacing = {20.0f, 0.0f};
        carousel->m_PageGrid = grid;
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject& page = world.Create("Page", &container.GetTransform());
            page.AddComponent<Engine::RectTransform>();
            // Page and dot are added in the same pass, so the dot at index i stands for the page
            // at index i.
            carousel->m_Pages.emplace_back(&page.AddComponent<UI::ShopCarouselPage>());
            carousel->m_PageDots.emplace_back(&world.Create("Dot", &object.GetTransform()).AddComponent<Engine::Image>());
        }
        // Lights the dot of the starting page. It has to follow the loop, since it works on the
        // dots added there.
        carousel->ShowPageDots();
    }
    // The page whose dot is lit; -1 when not exactly one is.
    int LitDot() {
        // A dot counts as lit when its colour equals the carousel's "on" colour. `lit` keeps the
        // last match and `count` exposes duplicates: with dots 0 and 1 both lit, `lit` is 1 but
        // `count` is 2, so the answer is -1 and no expected page matches.
        int lit = -1, count = 0;
        for (std::size_t i = 0; i < carousel->m_PageDots.size(); ++i)
            if (carousel->m_PageDots[i]->m_Color == carousel->m_DotOnColor) lit = static_cast<int>(i), ++count;
        return count == 1 ? lit : -1;
    }
    // Measured relative to the carousel; it goes negative as the pages advance, because the
    // container slides left.
    float ContainerX() { return carousel->m_PageContainer->GetTransform().LocalPosition().x; }

    Testing::TestWorld world;
    UI::ShopCarousel* carousel = nullptr;
    Engine::GridLayout* grid = nullptr;
};

TEST_F(ShopCarouselTest, PagingStopsAtBothEnds) {
    struct Row {
        const char* step;
        bool next;  // NextPage, else PrevPage
        std::int32_t page;
    };
    // The rows are one walk on a single carousel, not separate cases: each starts on the page the
    // row before it left. Reordering them changes the expected pages.
    const std::vector<Row> rows = {
        {"back on the first page stays", false, 0},
        {"on to the second", true, 1},
        {"on to the last", true, 2},
        {"on past the last stays", true, 2},
        {"back to the second", false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        if (row.next)
            carousel->NextPage();
        else
            carousel->PrevPage();
        EXPECT_EQ(carousel->m_ActivePageIndex, row.page) << "the index moves at once";
        // The active page must be the very object in the list, not just agree with the index.
        EXPECT_EQ(carousel->m_ActivePage(), carousel->m_Pages[static_cast<std::size_t>(row.page)].Get());
        EXPECT_EQ(LitDot(), row.page) << "the page indicator shows the page";
        // A frame is 0.02 s, so the slide fills 10 frames and the eleventh lets it settle. For
        // page 2 the container then rests at -2160.
        world.Frames(11);  // the 0.2 s slide and a frame
        EXPECT_NEAR(ContainerX(), -1080.0f * static_cast<float>(row.page), 0.01f);
    }
}

// An even slide covers 108 per frame, so 5 frames give -540. The tolerance of 60 is little more
// than half a frame's travel: 4 frames (-432) or 6 frames (-648) would both fail.
TEST_F(ShopCarouselTest, TheSlideTakesAFifthOfASecond) {
    carousel->NextPage();
    world.Frames(5);  // 0.1 s: half way, at an even pace
    EXPECT_NEAR(ContainerX(), -540.0f, 60.0f);
    world.Frames(6);
    EXPECT_NEAR(ContainerX(), -1080.0f, 0.01f);
}

// Each page brings one gap with it, the last included: 3 * 1100 = 3300. The second call guards
// against a width that grows with each call, which would read 6600.
TEST_F(ShopCarouselTest, TheContainerIsAsWideAsItsPagesAndSpacing) {
    carousel->SetScrollRectWidth();
    EXPECT_FLOAT_EQ(carousel->m_PageContainer->m_SizeDelta.x, 3 * (1080.0f + 20.0f));
    carousel->SetScrollRectWidth();
    EXPECT_FLOAT_EQ(carousel->m_PageContainer->m_SizeDelta.x, 3 * (1080.0f + 20.0f)) << "a centred grid adds nothing";
}

// Three skins in the list, and a skin controller with a picture for each skin id.
class SkinButtonTest : public ::testing::Test {
protected:
    SkinButtonTest() {
        Testing::AddEventManager(world);
        player = Tarnel::Data::Local::PlayerData::Instance();
        remote = Tarnel::Data::Remote::RemoteVariables::Instance();
        // A non-fatal check, because the ASSERT macros return from the function and so cannot be
        // used in a constructor.
        EXPECT_TRUE(player && remote);
        player->m_Data = {};
        // The list gives the unlock order and the saved skin index is a position in it, not a skin
        // id. The button previews the entry after that position: index 0 stands on skin 4 and
        // previews skin 1, index 1 previews skin 2, and index 2 has nothing after it.
        remote->m_Parameters.m_SkinList = {4, 1, 2};
        auto& skins = world.Create("Skins").AddComponent<Tarnel::Game::Controller::SkinController>();
        for (const std::int32_t id : {0, 1, 2, 3, 4})
            skins.m_Skins.push_back({static_cast<Tarnel::Data::WeaponSkin>(id), {}, "sprites/skin" + std::to_string(id)});
    }
    UI::SkinButtonScript& Button() {
        Engine::SceneObject& object = world.Create("SkinButton");
        // The object stays inactive while it is wired, so the script first runs with `m_Preview`
        // already set.
        object.SetActive(false);
        auto& button = object.AddComponent<UI::SkinButtonScript>();
        button.m_Preview = &object.AddComponent<Engine::Image>();
        // The script may switch its own object off during this call, so callers check `ActiveSelf`
        // on the returned button and do not assume it is showing.
        object.SetActive(true);
        return button;
    }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    Tarnel::Data::Local::PlayerData* player = nullptr;
    Tarnel::Data::Remote::RemoteVariables* remote = nullptr;
};

TEST_F(SkinButtonTest, TheButtonShowsFromLevelIndex6WhileSkinsRemain) {
    struct Row {
        std::int32_t levelIndex;
        std::int32_t skinIndex;
        bool shown;
        const char* preview;
    };
    // Two conditions are crossed here: the level index must be at least 6, with 5 and 6 on either
    // side of the limit, and the list must hold a skin after the saved index.
    const std::vector<Row> rows = {
        // The preview is made at creation, before the first levels hide the button.
        {0, 0, false, "sprites/skin1"}, {5, 0, false, "sprites/skin1"}, {6, 0, true, "sprites/skin1"},
        {40, 1, true, "sprites/skin2"},
        {6, 2, false, ""},  // the last skin reached
        {6, 7, false, ""},  // a saved index past the list
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("level index " + std::to_string(row.levelIndex) + ", skin index " + std::to_string(row.skinIndex));
        // The saved values go in before the button is made, because the button settles its preview
        // and visibility as it is created.
        player->m_Data.m_CurrentLevelIndex = row.levelIndex;
        player->m_Data.m_SkinIndexData = row.skinIndex;
        UI::SkinButtonScript& button = Button();
        EXPECT_EQ(button.GetSceneObject().ActiveSelf(), row.shown);
        EXPECT_EQ(button.m_Preview->m_Sprite, row.preview) << "no preview reads past the skin list";
    }
}

// Level index 8 is past the limit of 6, so only the skin list decides what happens. The index runs
// 0, 1, 2 and then stays at 2, the end of a list of three.
TEST_F(SkinButtonTest, AnUnlockedSkinMovesThePreviewOnAndTheLastOneStops) {
    player->m_Data.m_CurrentLevelIndex = 8;
    UI::SkinButtonScript& button = Button();
    ASSERT_EQ(button.m_Preview->m_Sprite, "sprites/skin1");
    // Nothing here touches the button, so the new preview has to reach it from the unlock itself.
    Tarnel::Game::Controller::SkinProgress::IncreaseSkin();
    EXPECT_EQ(player->m_Data.m_SkinIndexData, 1);
    EXPECT_EQ(button.m_Preview->m_Sprite, "sprites/skin2");
    Tarnel::Game::Controller::SkinProgress::IncreaseSkin();
    EXPECT_EQ(player->m_Data.m_SkinIndexData, 2);
    EXPECT_EQ(button.m_Preview->m_Sprite, "sprites/skin2") << "no next skin: the preview stays";
    Tarnel::Game::Controller::SkinProgress::IncreaseSkin();
    EXPECT_EQ(player->m_Data.m_SkinIndexData, 2) << "the last skin is the last";
    // Running out of skins is noticed when the button is next activated: switched on with no skin
    // left, it switches itself off again.
    button.GetSceneObject().SetActive(false);
    button.GetSceneObject().SetActive(true);
    EXPECT_FALSE(button.GetSceneObject().ActiveSelf());
}

}  // namespace
