// The ads overlay and the tap-to-play skin button: the banner strip, the "ad not ready" notice,
// and the next weapon skin unlocked by a rewarded video watched to the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "UiWorld.h"
#include "engine/platform/DataFolder.h"
#include "engine/sdk/LocalAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdsManager.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/incremental/IncrementalManager.h"
#include "game/ui/core/CoreButton.h"
#include "game/ui/screens/AdsScreen.h"
#include "game/ui/screens/TapToPlayScreen.h"
#include "support/TempFolder.h"

namespace {

using Engine::AdSettings;
using Tarnel::Data::Local::PlayerData;
using Tarnel::Managers::AdsManager;
namespace UI = Tarnel::UI;

// The ads screen with its strip and notice, the ads manager over a local network that answers on
// the next frame, the managers a skin unlock reaches, and the tap-to-play screen's skin button.
class AdsScreenWorld {
  public:
    // Builds everything in dependency order: save folder, ad network, data assets, managers, then
    // the screens. A fillRate of 1.0 always has an ad to give and 0.0 never has one; outcome
    // decides how a rewarded video ends.
    explicit AdsScreenWorld(double fillRate,
                            AdSettings::RewardedOutcome outcome = AdSettings::RewardedOutcome::Finished,
                            bool adsActive = true, bool debugConsole = false) {
        // Saves go to this world's own temporary folder, so a test can tell from the mere presence
        // of a file that the game saved.
        Engine::DataFolder::Get().SetOverride(folder.Path());
        AdSettings settings;
        settings.latencySeconds = 0.0f;
        settings.fillRate = fillRate;
        settings.rewardedOutcome = outcome;
        // The network is in place before the ads manager is switched on below, so the manager's
        // first requests already reach it.
        world.Runtime().GetSdk().SetAds(std::make_unique<Engine::LocalAdNetwork>(settings, 2), "test-key");
        playerData = PlayerData::Instance();
        remote = Tarnel::Data::Remote::RemoteVariables::Instance();
        // A fatal assertion returns from the function and cannot be used in a constructor, hence
        // EXPECT here.
        EXPECT_TRUE(playerData && remote) << "the data assets must resolve";
        // Instance hands out shared assets, so the player's data and the console flag are set
        // afresh for each world; otherwise one case would start from what another left.
        playerData->m_Data = {};
        remote->m_Parameters.m_DebugConsole = debugConsole;
        Testing::AddEventManager(world);
        incremental =
            &world.Create("IncrementalManager").AddComponent<Tarnel::IncrementalIdle::IncrementalManager>();
        incremental->Init();
        auto& adsObject = world.Create("AdsManager");
        // Kept inactive until the ads switch is set, so that the manager starts with the value the
        // test asked for.
        adsObject.SetActive(false);
        ads = &adsObject.AddComponent<AdsManager>();
        ads->m_IsAdsActive = adsActive;
        adsObject.SetActive(true);
        screen = &Testing::BuildScreen<UI::AdsScreen>(world, "AdsScreen", [&](UI::AdsScreen& s) {
            Engine::Transform& panel = Testing::PanelOf(s).GetTransform();
            bannerLine = &world.Create("BannerLine", &panel);
            auto& popupObject = world.Create("RewardedStatePopUp", &panel);
            // The pop-up component sits on the parent of the object it shows and hides, so hiding
            // the notice does not switch off the component that times it.
            notice = &world.Create("Notice", &popupObject.GetTransform());
            notice->SetActive(false);
            s.m_BannerLine = bannerLine;
            s.m_RewardStatePopup = &popupObject.AddComponent<UI::RewardedStatePopUp>();
            s.m_RewardStatePopup->m_Container = notice;
            s.m_RewardStatePopup->m_HideDelay = 2.0f;
        });
        tapToPlay =
            &Testing::BuildScreen<UI::TapToPlayScreen>(world, "TapToPlay", [&](UI::TapToPlayScreen& s) {
                skinButton = &world.Create("SkinButton", &Testing::PanelOf(s).GetTransform());
                skinButton->AddComponent<Engine::Button>();
                s.m_SkinButton = skinButton;
            });
        world.Frames(3);  // started, loaded
    }
    // The override is global and outlives this object, so it is cleared here, before the members
    // and with them the temporary folder are destroyed.
    ~AdsScreenWorld() { Engine::DataFolder::Get().SetOverride({}); }

    // Declared before the world so that it is destroyed after it: the folder is still there while
    // the world shuts down.
    Testing::TempFolder folder;
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    PlayerData* playerData = nullptr;
    Tarnel::Data::Remote::RemoteVariables* remote = nullptr;
    Tarnel::IncrementalIdle::IncrementalManager* incremental = nullptr;
    AdsManager* ads = nullptr;
    UI::AdsScreen* screen = nullptr;
    UI::TapToPlayScreen* tapToPlay = nullptr;
    Engine::SceneObject* bannerLine = nullptr;
    Engine::SceneObject* notice = nullptr;
    Engine::SceneObject* skinButton = nullptr;
};

TEST(AdsScreen, TheOverlayStaysOnAndItsBannerStripFollowsTheAdsSwitch) {
    for (const bool adsActive : {false, true}) {
        SCOPED_TRACE(adsActive ? "ads on" : "ads off");
        // The switch is read at start-up, so each setting gets a new world.
        AdsScreenWorld w(1.0, AdSettings::RewardedOutcome::Finished, adsActive);
        EXPECT_TRUE(Testing::PanelOf(*w.screen).ActiveSelf()) << "the overlay is never hidden";
        EXPECT_EQ(w.bannerLine->ActiveSelf(), adsActive) << "once the banner has loaded";
    }
}

TEST(AdsScreen, ARewardedRequestWithNoVideoReadyShowsTheNoticeForItsDelay) {
    AdsScreenWorld w(0.0);
    // With a fill rate of 0 no video is ever loaded; the request is refused at once, and the
    // notice is up before another frame runs.
    EXPECT_FALSE(w.ads->ShowRewarded("level_popup", std::nullopt));
    EXPECT_TRUE(w.notice->ActiveSelf());
    // At 0.02 s a frame, 95 frames make 1.9 s, just short of the 2 s delay, and ten more make 2.1
    // s, just past it.
    w.world.Frames(95);
    EXPECT_TRUE(w.notice->ActiveSelf()) << "1.9 s";
    w.world.Frames(10);
    EXPECT_FALSE(w.notice->ActiveSelf()) << "gone after 2 s";
}

TEST(AdsScreen, TheSkinButtonUnlocksTheNextSkinOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        const char* rule;
        AdSettings::RewardedOutcome outcome;
        bool atLastSkin;
        bool unlocks;
    };
    const Case cases[] = {
        {"finished: the next skin", AdSettings::RewardedOutcome::Finished, false, true},
        {"skipped: nothing", AdSettings::RewardedOutcome::Skipped, false, false},
        {"failed: nothing", AdSettings::RewardedOutcome::Failed, false, false},
        {"at the last skin the index stays in the list", AdSettings::RewardedOutcome::Finished, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        AdsScreenWorld w(1.0, c.outcome);
        const auto& skins = w.remote->m_Parameters.m_SkinList;
        // Two skins are the least that give the first one a successor and make the first and the
        // last differ.
        ASSERT_GE(skins.size(), 2u) << "the shipped skin list";
        // With a list of three the last index is 2, and a further unlock would put 3 in the data,
        // past the end of the list.
        const std::int32_t before = c.atLastSkin ? static_cast<std::int32_t>(skins.size()) - 1 : 0;
        // Set before the screen is shown, so that the button is prepared for this skin and not for
        // the blank data's.
        w.playerData->m_Data.m_SkinIndexData = before;
        const std::int32_t damageBefore = w.incremental->GetProperty("Damage")->m_CurrentValueIndex;
        w.tapToPlay->Show();
        w.world.Frames(1);
        w.skinButton->GetComponent<Engine::Button>()->Press();
        // The network answers on a later frame, so the outcome is known only after these have run.
        w.world.Frames(2);
        EXPECT_EQ(w.playerData->m_Data.m_SkinIndexData, before + (c.unlocks ? 1 : 0));
        // At the last skin nothing is unlocked, so the button is expected to stay even though the
        // video was finished.
        EXPECT_EQ(w.skinButton->ActiveSelf(), !c.unlocks) << "the button goes with the unlocked skin";
        EXPECT_EQ(w.incremental->GetProperty("Damage")->m_CurrentValueIndex > damageBefore, c.unlocks)
            << "a free damage upgrade comes with the skin";
        EXPECT_EQ(std::filesystem::exists(PlayerData::FilePath()), c.unlocks) << "the unlock is saved";
    }
}

// With the remote debug console on, the overlay carries the designers' two test buttons, made of
// the interface settings' boxed button (its style laid on), each asking the ads manager for its ad.
TEST(AdsScreen, TheDebugConsoleBringsTheTestButtonsThatAskForTheirAds) {
    for (const bool console : {false, true}) {
        SCOPED_TRACE(console ? "console on" : "console off");
        AdsScreenWorld w(1.0, AdSettings::RewardedOutcome::Finished, true, console);
        w.remote->m_Parameters.m_InterstitialStartLevel = 1;
        // Looks the button up by its object's name and gives null when there is none, which is the
        // expected answer with the console off.
        const auto button = [&](const std::string& name) -> Tarnel::Core::UI::CoreButton* {
            for (auto* found : w.world.World().FindAll<Tarnel::Core::UI::CoreButton>())
                if (found->GetSceneObject().Name() == name) return found;
            return nullptr;
        };
        Tarnel::Core::UI::CoreButton* inter = button("TEST INTER");
        Tarnel::Core::UI::CoreButton* rewarded = button("TEST RW");
        EXPECT_EQ(inter != nullptr, console);
        EXPECT_EQ(rewarded != nullptr, console);
        // The checks above do not stop the test, so this ends the round both when the console is
        // off and when a button is missing.
        if (!inter || !rewarded) continue;
        EXPECT_EQ(inter->GetTransform().Parent(), &Testing::PanelOf(*w.screen).GetTransform());
        ASSERT_TRUE(inter->m_Shadow && inter->m_Inline);
        EXPECT_TRUE(inter->m_Shadow->GetSceneObject().ActiveSelf()) << "the boxed button is shadowed";
        EXPECT_EQ(inter->GetSceneObject().GetComponentInChildren<Engine::TextLabel>()->m_Text, "TEST INTER");
        // Counts the lines that contain the text. The world is new in each round, so a count of 1
        // means this press alone caused it.
        const auto logged = [&](const std::string& line) {
            int count = 0;
            for (const auto& text : w.world.LogLines()) count += text.find(line) != std::string::npos;
            return count;
        };
        // The start level above and this timer are set so that the interstitial is due, and the
        // press alone is left to open it.
        w.ads->m_InterstitialTimer = 30.0f;
        inter->Press();
        w.world.Frames(2);
        EXPECT_EQ(logged("Interstitial Opened"), 1);
        rewarded->Press();
        w.world.Frames(2);
        EXPECT_EQ(logged("Rewarded Finished"), 1);
        // The test button's own event name has to reach the manager along with the request.
        EXPECT_EQ(w.ads->m_RewardedEventType, "Test");
    }
}

}  // namespace
