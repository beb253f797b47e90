// The offers' rewards through a rewarded ad: granted on success only, and the popup closes only then.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/LocalAdNetwork.h"
#include "engine/sdk/RecordingEventSink.h"
#include "game/ads/AdsManager.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/flow/popup/PopupManager.h"
#include "game/incremental/IncrementalManager.h"
#include "game/ui/popups/ExtraWeaponPopupScript.h"
#include "game/ui/popups/LevelPopupScript.h"
#include "game/ui/popups/SkinUnlockedPanelScript.h"
#include "game/ui/screens/TapToPlayScreen.h"
#include "game/ui/shop/SkinButtonScript.h"
#include "game/weapons/skins/SkinController.h"
#include "game/flow/level/LevelManager.h"
#include "game/runner/Runner.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/WeaponDataList.h"
#include "support/SceneSteps.h"
#include "support/TestWorld.h"
#include "UiWorld.h"

namespace {

using Engine::AdSettings;
using Outcome = Engine::AdSettings::RewardedOutcome;
using Tarnel::Managers::GameManager;
using Tarnel::Managers::PopupManager;
namespace UI = Tarnel::UI;

// The ways a rewarded request ends: a finished video, a skipped or failed one, and none ready.
struct AdEnd {
    const char* name;
    Outcome outcome;
    // At 0 the network has no video, so the request ends without reward although the outcome says
    // finished.
    double fillRate;
    // What the tests expect: true only when a video was there and ran to its end.
    bool rewarded;
};
// The order matters: tests pick the finished ad as entry 0, and the weapon table names its endings
// by index.
const AdEnd kAdEnds[] = {
    {"finished", Outcome::Finished, 1.0, true},
    {"skipped", Outcome::Skipped, 1.0, false},
    {"failed", Outcome::Failed, 1.0, false},
    {"none ready", Outcome::Finished, 0.0, false},
};

// The shipped data assets with the upgrades set up, a game manager past the run's first level
// (its loop off), an ads manager over a local network that answers on the next frame, and the
// popup manager with the level and extra-weapon offers.
class OfferWorld {
public:
    // The network goes in before the ads manager that uses it, and player and remote data are
    // filled before the managers wake. Checks here are non-fatal, because a constructor cannot
    // hold fatal assertions.
    explicit OfferWorld(const AdEnd& end) {
        Testing::AddEventManager(world);
        AdSettings settings;
        settings.latencySeconds = 0.0f;
        settings.fillRate = end.fillRate;
        settings.rewardedOutcome = end.outcome;
        world.Runtime().GetSdk().SetEventSink(reports);
        world.Runtime().GetSdk().SetAds(std::make_unique<Engine::LocalAdNetwork>(settings, 3), "test-key");
        player = Tarnel::Data::Local::PlayerData::Instance();
        remote = Tarnel::Data::Remote::RemoteVariables::Instance();
        EXPECT_TRUE(player && remote) << "the data assets must resolve";
        player->m_Data = {};
        player->m_Data.m_CurrentLevelIndex = 6;  // level 7
        // Ten entries, so that the level numbers 7 and 8 used below lie inside the list.
        remote->m_LevelOrderData.m_LevelList = std::vector<std::string>(10, "Level_1");
        // Level 7 offers weapon 1 and level 8 offers 3 water jet levels. The weapon test changes
        // its offer by position, so that entry must stay first.
        remote->m_PopupData.m_PopUpData = {{"weapon", {{7, 1}}}, {"level", {{8, 3}}}};

        Engine::SceneObject& managers = world.Create("Managers");
        // Inactive until all three managers are added and the game's loop is off, so none of them
        // wakes in a half-built group.
        managers.SetActive(false);
        game = &managers.AddComponent<GameManager>();
        game->SetEnabled(false);
        game->m_State = GameManager::State::WaitingTapToPlay;
        managers.AddComponent<Tarnel::Managers::AdsManager>();
        upgrades = &managers.AddComponent<Tarnel::IncrementalIdle::IncrementalManager>();
        managers.SetActive(true);
        game->m_IsFirstOpen = false;  // a level was played in this run
        // The upgrades must be set up before a test asks for a property by name.
        upgrades->Init();

        popups = &Testing::BuildScreen<PopupManager>(world, "PopupManager", [&](PopupManager& m) {
            Engine::Transform& panel = Testing::PanelOf(m).GetTransform();
            weapon = &MakePopup<UI::ExtraWeaponPopupScript>("WeaponPopup", panel);
            level = &MakePopup<UI::LevelPopupScript>("LevelPopup", panel);
            level->m_LevelText = &world.Create("LevelText", &level->GetTransform()).AddComponent<Engine::TextLabel>();
            // The popups are listed in the same order as the offers above.
            m.m_PopupList = {weapon, level};
        });
        world.Frames(3);  // the ad network started and loaded
    }

    // Makes a hidden popup with its own decline button; any further fields are left to the caller.
    template <class Offer>
    Offer& MakePopup(const std::string& name, Engine::Transform& parent) {
        Engine::SceneObject& object = world.Create(name, &parent);
        object.SetActive(false);
        auto& popup = object.AddComponent<Offer>();
        popup.m_BtnNext = &world.Create("NoThanksButton", &object.GetTransform());
        return popup;
    }
    // The position in the property's list of values, counted from 0.
    std::int32_t WaterJetLevel() { return upgrades->GetProperty("Level")->m_CurrentValueIndex; }
    // Players count levels from 1 and the saved index from 0, so level 8 is stored as 7. The index
    // is written before the event, since the popup manager chooses its offer in answer to it.
    void OpenAt(std::int32_t levelNumber) {
        player->m_Data.m_CurrentLevelIndex = levelNumber - 1;
        Tarnel::Managers::EventManager::TriggerEvent("WaitTapToPlayStart");
    }
    // Only reports to the publisher count; the same type sent to another service is passed over.
    bool Reported(const std::string& type) const {
        for (const auto& event : reports->Events())
            if (event.value("service", "") == "publisher" && event.value("type", "") == type) return true;
        return false;
    }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> reports = std::make_shared<Engine::RecordingEventSink>();
    Tarnel::Data::Local::PlayerData* player = nullptr;
    Tarnel::Data::Remote::RemoteVariables* remote = nullptr;
    GameManager* game = nullptr;
    Tarnel::IncrementalIdle::IncrementalManager* upgrades = nullptr;
    PopupManager* popups = nullptr;
    UI::ExtraWeaponPopupScript* weapon = nullptr;
    UI::LevelPopupScript* level = nullptr;
};

// Each ending gets its own world, since a taken offer changes the upgrades. The tap is reported in
// every row, but level and popup change only for the finished ad.
TEST(PopupRewardsTest, TheLevelOfferRaisesTheWaterJetOnlyForAFinishedAd) {
    for (const AdEnd& end : kAdEnds) {
        SCOPED_TRACE(end.name);
        OfferWorld w(end);
        w.OpenAt(8);
        ASSERT_TRUE(w.level->GetSceneObject().ActiveSelf());
        EXPECT_EQ(w.level->m_LevelText->Text(), "+3");
        const std::int32_t before = w.WaterJetLevel();
        w.level->Keep();
        // The local network answers on the next frame, so two frames cover the request and its
        // result.
        w.world.Frames(2);
        EXPECT_EQ(w.WaterJetLevel(), before + (end.rewarded ? 3 : 0));
        EXPECT_EQ(w.popups->IsShown(), !end.rewarded) << "the offer stays open unless it was taken";
        EXPECT_TRUE(w.Reported("rw_level_popup_tap"));
    }
}

TEST(PopupRewardsTest, TheLevelOfferStopsAtTheWaterJetsTopLevel) {
    OfferWorld w(kAdEnds[0]);
    // A reference to the live list: cutting it to three entries makes index 2 the top level, so
    // the offer of 3 has to stop there.
    auto& values = w.upgrades->GetProperty("Level")->m_Values;
    values.resize(3);  // levels 0, 1, 2
    w.OpenAt(8);
    w.level->Keep();
    w.world.Frames(2);
    EXPECT_EQ(w.WaterJetLevel(), 2) << "3 offered, 2 left to give";
}

TEST(PopupRewardsTest, TheDeclineButtonShowsThreeSecondsAfterTheOfferOpens) {
    OfferWorld w(kAdEnds[0]);
    w.OpenAt(8);
    Engine::SceneObject& no = *w.level->m_BtnNext;
    EXPECT_FALSE(no.ActiveSelf());
    w.world.Frames(148);  // 2.96 s
    EXPECT_FALSE(no.ActiveSelf());
    // 151 frames make 3.02 s, just past the delay.
    w.world.Frames(3);
    EXPECT_TRUE(no.ActiveSelf());
    w.level->DontKeep();
    EXPECT_FALSE(no.ActiveSelf());
    EXPECT_FALSE(w.popups->IsShown());
}

// A popup closed and opened again within the delay keeps its decline button for the new delay.
TEST(PopupRewardsTest, AnEarlierOpeningsDelayDoesNotShowTheDeclineButton) {
    OfferWorld w(kAdEnds[0]);
    w.OpenAt(8);
    w.world.Frames(100);
    // Switching the object off and on starts a new opening while the first delay still has a
    // second to run.
    w.level->GetSceneObject().SetActive(false);
    w.level->GetSceneObject().SetActive(true);
    w.world.Frames(60);  // 3.2 s after the first opening, 1.2 s after the second
    EXPECT_FALSE(w.level->m_BtnNext->ActiveSelf());
    // 160 frames since the second opening, 3.2 s, so the new delay is over as well.
    w.world.Frames(100);
    EXPECT_TRUE(w.level->m_BtnNext->ActiveSelf());
}

// The extra weapon goes to the level's runner; a number of no weapon (99, or past the list) gives
// none and reads nothing past the lists.
TEST(PopupRewardsTest, TheExtraWeaponOfferAddsTheOfferedWeaponOnlyForAFinishedAd) {
    struct Row {
        const char* rule;
        std::int32_t offered;
        // An index into the table of ad endings: 0 finished, 1 skipped, 2 failed.
        std::size_t adEnd;
        int added;
    };
    const std::vector<Row> rows = {
        {"weapon 1, finished", 1, 0, 1}, {"weapon 1, skipped", 1, 1, 0}, {"weapon 1, failed", 1, 2, 0},
        {"99: nothing scheduled", 99, 0, 0}, {"past the weapon list", 4, 0, 0}, {"below it", -1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        OfferWorld w(kAdEnds[row.adEnd]);
        // The weapon goes to a runner, so a level with one has to be loaded first.
        Testing::LoadScene(w.world, "Level_1");
        auto* runner = Tarnel::Managers::LevelManager::LevelRunner();
        ASSERT_TRUE(runner && runner->m_WeaponController2);
        auto* list = Tarnel::Game::WeaponDataList::Instance();
        ASSERT_NE(list, nullptr);
        for (const auto& data : list->m_Datas) w.weapon->m_WeaponDatas.push_back(data);
        // Four models, numbered 0 to 3, so an offer of 4 is the first one past the list.
        for (int i = 0; i < 4; ++i)
            w.weapon->m_WeaponRendererList.emplace_back(&w.world.Create("Model", &w.weapon->GetTransform()));
        // Changed before the offer opens, because the popup picks its model at the opening.
        w.remote->m_PopupData.m_PopUpData[0].m_LevelDatas[0].m_integerData = row.offered;
        w.OpenAt(7);
        // Only the offered weapon's model shows; for 99, 4 and -1 no index matches and all four
        // stay hidden.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(w.weapon->m_WeaponRendererList[i]->ActiveSelf(), static_cast<std::int32_t>(i) == row.offered);
        const std::size_t before = runner->m_WeaponController2->m_Weapons.size();
        w.weapon->Keep();
        w.world.Frames(2);
        EXPECT_EQ(runner->m_WeaponController2->m_Weapons.size(), before + static_cast<std::size_t>(row.added));
        // After a finished ad no popup is left open, even when the number named no weapon and
        // nothing was added.
        EXPECT_EQ(w.popups->IsShown(), !kAdEnds[row.adEnd].rewarded);
    }
}

// The skin-unlocked panel over the shipped skin list: the skin reached and the next, the damage
// texts, the keep button's ad and the next button.
class SkinPanelWorld : public OfferWorld {
public:
    // Starts at skin 0, so one unlocked skin reads as index 1, and in the Finishing state, so that
    // completing the level can be seen as a change.
    explicit SkinPanelWorld(const AdEnd& end) : OfferWorld(end) {
        player->m_Data.m_SkinIndexData = 0;
        world.Create("Skins").AddComponent<Tarnel::Game::Controller::SkinController>();
        Engine::SceneObject& object = world.Create("SkinUnlockedPanel");
        object.SetActive(false);
        panel = &object.AddComponent<UI::SkinUnlockedPanelScript>();
        panel->m_BtnKeep = &world.Create("KeepButton", &object.GetTransform()).AddComponent<Tarnel::Core::UI::CoreButton>();
        panel->m_BtnNext = &world.Create("NextButton", &object.GetTransform()).AddComponent<Tarnel::Core::UI::CoreButton>();
        // The panel shows each damage twice, so each of the four fields gets a label of its own.
        for (auto* label : {&panel->m_CurrentDamageText, &panel->m_CurrentDamageText2, &panel->m_NextDamageText,
                            &panel->m_NextDamageText2})
            *label = &world.Create("Text", &object.GetTransform()).AddComponent<Engine::TextLabel>();
        game->m_State = GameManager::State::Finishing;
    }
    // Activating the object is the opening; the panel does the rest itself.
    void Open() { panel->GetSceneObject().SetActive(true); }

    UI::SkinUnlockedPanelScript* panel = nullptr;
};

TEST(PopupRewardsTest, TheSkinPanelShowsTheDamageOfBothSkins) {
    SkinPanelWorld w(kAdEnds[0]);
    // Set before the opening, which is when the texts are written.
    w.upgrades->GetProperty("Damage")->m_CurrentValueIndex = 2;
    w.Open();
    EXPECT_EQ(w.panel->m_CurrentDamageText->Text(), "3");
    EXPECT_EQ(w.panel->m_CurrentDamageText2->Text(), "3");
    EXPECT_EQ(w.panel->m_NextDamageText->Text(), "8");
    EXPECT_EQ(w.panel->m_NextDamageText2->Text(), "8");
    EXPECT_FALSE(w.panel->m_BtnNext->GetSceneObject().ActiveSelf());
    w.world.Frames(151);
    EXPECT_TRUE(w.panel->m_BtnNext->GetSceneObject().ActiveSelf());
}

TEST(PopupRewardsTest, EveryOpeningOfTheSkinPanelHoldsTheDeclineBack) {
    SkinPanelWorld w(kAdEnds[0]);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        // Declining completes the level, so the state is put back before the second opening.
        w.game->m_State = GameManager::State::Finishing;
        w.Open();
        EXPECT_FALSE(w.panel->m_BtnNext->GetSceneObject().ActiveSelf()) << "hidden at first";
        w.world.Frames(151);
        EXPECT_TRUE(w.panel->m_BtnNext->GetSceneObject().ActiveSelf()) << "shown after 3 s";
        w.panel->NextLevel();
    }
}

TEST(PopupRewardsTest, KeepingTheSkinTakesAFinishedAd) {
    for (const AdEnd& end : kAdEnds) {
        SCOPED_TRACE(end.name);
        SkinPanelWorld w(end);
        w.Open();
        // Read before the ad, because the upgrade is expected as a step of 2 from wherever the
        // damage stands.
        const std::int32_t damage = w.upgrades->GetProperty("Damage")->m_CurrentValueIndex;
        w.panel->KeepSkin();
        // With no video ready the request ends at once and the button may already be usable, so
        // the lock is expected only where an ad runs.
        EXPECT_FALSE(w.panel->m_BtnKeep->IsInteractable() && end.fillRate > 0.0) << "no second tap while the ad runs";
        w.world.Frames(2);
        EXPECT_EQ(w.player->m_Data.m_SkinIndexData, end.rewarded ? 1 : 0);
        EXPECT_EQ(w.upgrades->GetProperty("Damage")->m_CurrentValueIndex, damage + (end.rewarded ? 2 : 0))
            << "the free damage upgrade";
        // Without the reward the level stays unfinished and the panel open, so the player can try
        // again or decline.
        EXPECT_EQ(w.game->m_State, end.rewarded ? GameManager::State::Completed : GameManager::State::Finishing);
        EXPECT_EQ(w.panel->GetSceneObject().ActiveSelf(), !end.rewarded);
        if (!end.rewarded) {
            EXPECT_TRUE(w.panel->m_BtnKeep->IsInteractable()) << "usable again";
        }
        EXPECT_TRUE(w.Reported("rw_skin_unlocked_tap"));
    }
}

// Declining needs no ad, so the result is checked without running a frame.
TEST(PopupRewardsTest, DecliningTheSkinCompletesTheLevelAndLeavesTheSkin) {
    SkinPanelWorld w(kAdEnds[0]);
    w.Open();
    w.panel->NextLevel();
    EXPECT_EQ(w.player->m_Data.m_SkinIndexData, 0);
    EXPECT_EQ(w.game->m_State, GameManager::State::Completed);
    EXPECT_FALSE(w.panel->GetSceneObject().ActiveSelf());
    EXPECT_EQ(w.panel->GetTransform().LocalScale(), glm::vec3(0.0f)) << "a closed panel waits at zero size";
}

TEST(PopupRewardsTest, TheNextSkinButtonUnlocksTheSkinOnlyForAFinishedAd) {
    for (const AdEnd& end : kAdEnds) {
        SCOPED_TRACE(end.name);
        OfferWorld w(end);
        w.world.Create("Skins").AddComponent<Tarnel::Game::Controller::SkinController>();
        // Filled in while the screen is being built and used after it, so it must outlive the
        // callback.
        UI::SkinButtonScript* button = nullptr;
        auto& tapToPlay = Testing::BuildScreen<UI::TapToPlayScreen>(w.world, "TapToPlay", [&](UI::TapToPlayScreen& s) {
            Engine::SceneObject& object = w.world.Create("SkinButton", &Testing::PanelOf(s).GetTransform());
            button = &object.AddComponent<UI::SkinButtonScript>();
            button->m_Preview = &object.AddComponent<Engine::Image>();
            // The screen is given its button before it is shown, since showing it decides whether
            // the skin offer appears.
            s.m_SkinButton = &object;
        });
        tapToPlay.Show();
        ASSERT_TRUE(button->GetSceneObject().ActiveInHierarchy()) << "level index 6, skins left";
        const std::int32_t damage = w.upgrades->GetProperty("Damage")->m_CurrentValueIndex;
        button->SkinButtonClick();
        // As with the offers above, two frames bring the ad's answer; only the finished one moves
        // the skin on by 1 and the damage by 2.
        w.world.Frames(2);
        EXPECT_EQ(w.player->m_Data.m_SkinIndexData, end.rewarded ? 1 : 0);
        EXPECT_EQ(button->GetSceneObject().ActiveSelf(), !end.rewarded) << "an unlocked skin takes the offer away";
        EXPECT_EQ(w.upgrades->GetProperty("Damage")->m_CurrentValueIndex, damage + (end.rewarded ? 2 : 0));
    }
}

}  // namespace
