// The ads manager over the local ad network: the interstitial's checks and cooldown, rewarded
// videos with their callbacks and reports, and ads switched off.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/debug/DebugRegistry.h"
#include "engine/sdk/LocalAdNetwork.h"
#include "engine/sdk/RecordingEventSink.h"
#include "game/ads/AdsManager.h"
#include "game/debug/AdsDebugOptions.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/game/GameManager.h"
#include "game/ui/UiWorld.h"
#include "game/ui/screens/AdsScreen.h"
#include "support/TestWorld.h"

namespace {

using Engine::AdSettings;
using Tarnel::Managers::AdsManager;
using Tarnel::Managers::GameManager;

// With no latency the network answers on the next frame, so tests need only step a frame or two. A
// fill rate of 1 has an ad ready for the requests here, and 0 has none.
AdSettings QuickAds(double fillRate = 1.0,
                    AdSettings::RewardedOutcome outcome = AdSettings::RewardedOutcome::Finished) {
    AdSettings settings;
    settings.latencySeconds = 0.0f;
    settings.fillRate = fillRate;
    settings.rewardedOutcome = outcome;
    return settings;
}

// A boot scene's worth: the data assets, a game manager that only holds its state, and the ads
// manager over a local network that answers on the next frame.
class AdsWorld {
  public:
    // The event sink and the ad network go in before the ads manager is created, so it starts on
    // the local network and its reports are recorded from the beginning.
    explicit AdsWorld(const AdSettings& settings = QuickAds()) {
        world.Runtime().GetSdk().SetEventSink(reports);
        world.Runtime().GetSdk().SetAds(std::make_unique<Engine::LocalAdNetwork>(settings, 3), "test-key");
        auto* playerData = Tarnel::Data::Local::PlayerData::Instance();
        remote = Tarnel::Data::Remote::RemoteVariables::Instance();
        EXPECT_TRUE(playerData && remote) << "the data assets must resolve";
        // Clearing the data gives each world the default values, whatever the asset held before.
        playerData->m_Data = {};
        playerData->m_Data.m_CurrentLevelIndex = 4;  // level 5
        remote->m_Parameters = {};
        auto& managers = world.Create("Managers");
        game = &managers.AddComponent<GameManager>();
        // Switched off before the first frame, so that the game manager's own updates do not
        // change the state the tests set by hand.
        game->SetEnabled(false);  // only its state is wanted
        // Completed is not Playing, so the ad timers stand still until a test changes the state.
        // This is why tests can compare timers exactly.
        game->m_State = GameManager::State::Completed;
        ads = &managers.AddComponent<AdsManager>();
        // After these frames a request made at once finds an ad ready, provided the fill rate
        // allows one.
        world.Frames(3);  // started, loaded
    }

    // The names of the ad reports to the publisher's analytics, in order; each has a twin in the
    // app analytics, which this checks.
    std::vector<std::string> AdReports() const {
        // The publisher list takes only custom events, while the app list takes every app event.
        // The two must match in content and order, so a step missing from one service or sent
        // twice fails here. A mismatch is recorded as a failure, but the list is still returned
        // for the caller's own check.
        std::vector<std::string> publisher;
        std::vector<std::string> app;
        for (const auto& event : reports->Events()) {
            const std::string service = event.value("service", "");
            if (service == "publisher" && event.value("event", "") == "custom") {
                publisher.push_back(event.value("type", ""));
                EXPECT_EQ(event.value("level", 0), 5) << "level number = index + 1";
            }
            if (service == "app") app.push_back(event.value("event", ""));
        }
        EXPECT_EQ(publisher, app) << "every step goes to both services";
        return publisher;
    }
    int Count(const std::string& line) const {
        int count = 0;
        // Counts the log lines that contain the text, adding 1 for each match; a line holding it
        // twice still counts once.
        for (const auto& logged : world.LogLines()) count += logged.find(line) != std::string::npos;
        return count;
    }

    // Declared first, so the world is destroyed last, after the shared pointer to the sink. The
    // raw pointers below own nothing.
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    std::shared_ptr<Engine::RecordingEventSink> reports = std::make_shared<Engine::RecordingEventSink>();
    Tarnel::Data::Remote::RemoteVariables* remote = nullptr;
    GameManager* game = nullptr;
    AdsManager* ads = nullptr;
};

TEST(AdsManager, InterstitialChecksRunInOrder) {
    struct Case {
        const char* rule;
        bool adsActive;
        double fillRate;
        std::int32_t startLevel;  // the player is on level 5
        float timer;              // against a cooldown of 20 s
        bool returned;
        bool shown;
        bool notReadyLogged;
    };
    // Each row breaks one rule at most, apart from the second, which breaks two on purpose: level
    // 5 is below start level 6 and no ad is ready. Since "Inter Is Not Ready" is not logged there,
    // the level check must come first. The last two rows fix the cooldown as a strict comparison:
    // 20.0 fails and 20.01 passes.
    const Case cases[] = {
        {"ads off: true, nothing shown", false, 1.0, 1, 30.0f, true, false, false},
        {"before the start level: false, the SDK is not asked", true, 0.0, 6, 30.0f, false, false, false},
        {"from the start level on", true, 1.0, 5, 30.0f, true, true, false},
        {"none ready", true, 0.0, 1, 30.0f, false, false, true},
        {"timer equal to the cooldown is not past it", true, 1.0, 1, 20.0f, false, false, false},
        {"timer past the cooldown", true, 1.0, 1, 20.01f, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new world for each row keeps timers, logs and loaded ads from carrying over.
        AdsWorld w(QuickAds(c.fillRate));
        w.ads->m_IsAdsActive = c.adsActive;
        w.remote->m_Parameters.m_InterstitialStartLevel = c.startLevel;
        w.remote->m_Parameters.m_InterstitialCooldown = 20.0f;
        w.ads->m_InterstitialTimer = c.timer;
        int closed = 0;
        EXPECT_EQ(w.ads->ShowInterstitial([&] { ++closed; }), c.returned);
        EXPECT_EQ(w.Count("Inter Is Not Ready"), c.notReadyLogged ? 1 : 0);
        if (c.shown) {
            // Checked before a frame runs, so the restart happens inside the request and not when
            // the ad closes.
            EXPECT_EQ(w.ads->m_InterstitialTimer, 0.0f) << "a shown interstitial restarts the cooldown";
        }
        // With these settings a single frame both opens and closes the ad.
        w.world.Frames(1);
        EXPECT_EQ(w.Count("Interstitial Opened"), c.shown ? 1 : 0);
        EXPECT_EQ(w.Count("Interstitial Closed"), c.shown ? 1 : 0);
        EXPECT_EQ(closed, c.shown ? 1 : 0);
        EXPECT_FALSE(w.ads->m_isAdShowing);
    }
}

TEST(AdsManager, TheCooldownCountsRealSecondsOfPlayAfterTheStartCooldown) {
    AdsWorld w;
    // Frames here last 0.02 s of real time. The three frames of the setup and the next hundred
    // bring the clock to 2.06 s, just past this start cooldown.
    w.remote->m_Parameters.m_InterStartCooldown = 2.0f;
    w.remote->m_Parameters.m_AdBreakDelay = 2.0f;
    w.ads->m_InterstitialTimer = 0.0f;
    w.world.Runtime().GetTime().SetTimeScale(0.5f);  // the timers use real time
    w.world.Frames(100);
    // The start cooldown is over by now, so it is the game state alone that holds the timer at
    // zero.
    EXPECT_EQ(w.ads->m_InterstitialTimer, 0.0f) << "not playing";
    w.game->m_State = GameManager::State::Playing;
    w.world.Frames(100);  // real time 2.06 s .. 4.06 s: counted from 2 s on
    // A hundred frames of 0.02 s make 2 s. Scaled time at 0.5 would give only 1 s, far outside the
    // tolerance, which leaves room for about one frame.
    EXPECT_NEAR(w.ads->m_InterstitialTimer, 2.0f, 0.03f);
    EXPECT_NEAR(w.ads->m_AdBreakTimer, w.ads->m_InterstitialTimer + 2.0f, 1e-4f);
    EXPECT_NEAR(w.ads->m_RateUsTimer, w.ads->m_InterstitialTimer, 1e-4f);
    // The flag is set by hand with no real ad behind it, so it alone must stop the count. Fifty
    // frames would otherwise add 1 s.
    w.ads->m_isAdShowing = true;
    const float held = w.ads->m_InterstitialTimer;
    w.world.Frames(50);
    EXPECT_EQ(w.ads->m_InterstitialTimer, held) << "an ad on screen holds the timer";
}

TEST(AdsManager, AutoShowTriesEachFrameAndShowsOnceTheCooldownHasPassed) {
    AdsWorld w;
    // Without a start cooldown the timer counts from the first frame of play.
    w.remote->m_Parameters.m_InterStartCooldown = 0.0f;
    w.remote->m_Parameters.m_InterstitialStartLevel = 1;
    w.remote->m_Parameters.m_InterstitialCooldown = 1.0f;
    w.remote->m_Parameters.m_InterAutoShow = true;
    w.game->m_State = GameManager::State::Playing;
    w.ads->m_InterstitialTimer = 0.0f;
    w.world.Frames(45);
    EXPECT_EQ(w.Count("Interstitial Opened"), 0) << "0.9 s of play";
    // Ten more frames bring play to 1.1 s, past the cooldown of 1 s. The count stays at one
    // because showing the ad restarts the timer, and what is left of the ten frames is too short
    // for a second.
    w.world.Frames(10);
    EXPECT_EQ(w.Count("Interstitial Opened"), 1);
}

TEST(AdsManager, RewardedOutcomesCallTheirCallbackAndReportTheirSteps) {
    struct Case {
        AdSettings::RewardedOutcome outcome;
        const char* called;
        std::vector<std::string> reports;
        const char* logged;
    };
    // Report names are built as "rw_", the placement name and the step. A failed video has a tap
    // and a fail but no impression, since it never opened.
    const Case cases[] = {
        {AdSettings::RewardedOutcome::Finished,
         "success",
         {"rw_chance_meter_tap", "rw_chance_meter_impression", "rw_chance_meter_success"},
         "Rewarded Finished"},
        {AdSettings::RewardedOutcome::Skipped,
         "skip",
         {"rw_chance_meter_tap", "rw_chance_meter_impression", "rw_chance_meter_skip"},
         "Rewarded Skipped"},
        {AdSettings::RewardedOutcome::Failed,
         "fail",
         {"rw_chance_meter_tap", "rw_chance_meter_fail"},
         "Rewarded Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.called);
        AdsWorld w(QuickAds(1.0, c.outcome));
        std::vector<std::string> called;
        Engine::ParameterSet parameters;
        parameters.Set("Multiplier Value", 3.0f);
        EXPECT_TRUE(w.ads->ShowRewarded(
            "chance_meter", parameters, [&] { called.push_back("success"); },
            [&] { called.push_back("skip"); }, [&] { called.push_back("fail"); }));
        // The flag goes up with the request, before any frame has opened the video.
        EXPECT_TRUE(w.ads->m_isAdShowing);
        EXPECT_TRUE(called.empty()) << "the answer comes from the frame, not from inside the request";
        w.world.Frames(1);
        // Comparing the whole list shows that the right callback ran exactly once and that the
        // other two did not run.
        EXPECT_EQ(called, std::vector<std::string>{c.called});
        EXPECT_FALSE(w.ads->m_isAdShowing);
        EXPECT_EQ(w.AdReports(), c.reports);
        EXPECT_EQ(w.Count(c.logged), 1);
        for (const auto& event : w.reports->Events())
            if (event.value("service", "") == "publisher") {
                EXPECT_EQ(event["parameters"]["Multiplier Value"], 3.0f)
                    << "every step carries the request's set";
            }
    }
}

// A request that finds no video ready returns false and runs the fail callback inside the call.
// This differs from a video that fails after being accepted, where the answer waits for the frame
// and a fail step is reported.
TEST(AdsManager, ARewardedRequestWithNoVideoReadyReportsTheTapAndFailsAtOnce) {
    AdsWorld w(QuickAds(0.0));
    int failed = 0;
    int succeeded = 0;
    EXPECT_FALSE(w.ads->ShowRewarded(
        "upgrade_Damage", std::nullopt, [&] { ++succeeded; }, {}, [&] { ++failed; }));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(w.Count("Rewarded Is Not Ready"), 1);
    // The extra frames would bring out a late answer, if the refused request had left one pending.
    w.world.Frames(5);
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(w.AdReports(), std::vector<std::string>{"rw_upgrade_Damage_tap"}) << "a tap but no _fail";
    EXPECT_FALSE(w.ads->m_isAdShowing);
}

// Players without ads still get the reward: the success callback runs inside the call, and the
// network is not involved. The later frames check that it does not run a second time.
TEST(AdsManager, WithAdsOffARewardedRequestSucceedsAtOnceAndReportsNothing) {
    AdsWorld w;
    w.ads->DisableAds();
    int succeeded = 0;
    EXPECT_TRUE(w.ads->ShowRewarded("skin_unlocked", std::nullopt, [&] { ++succeeded; }));
    EXPECT_EQ(succeeded, 1);
    w.world.Frames(3);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(w.AdReports().empty());
}

// Follows the timer with the reset on: 15 drops to 0 at the tap, is set to 7 by hand, drops to 0
// when the video finishes, and the callback then makes it 9. With the reset off it goes 15, 7, 9.
TEST(AdsManager, RewardResetInterRestartsTheCooldownOnTapAndOnFinish) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset on" : "reset off");
        AdsWorld w;
        w.remote->m_Parameters.m_IsRewardResetInter = reset;
        w.ads->m_InterstitialTimer = 15.0f;
        w.ads->ShowRewarded("level_popup", std::nullopt, [&] { w.ads->m_InterstitialTimer = 9.0f; });
        EXPECT_EQ(w.ads->m_InterstitialTimer, reset ? 0.0f : 15.0f) << "at the tap";
        w.ads->m_InterstitialTimer = 7.0f;
        w.world.Frames(1);
        // The success callback runs after the reset: it sees the restarted timer and sets its own.
        EXPECT_EQ(w.ads->m_InterstitialTimer, 9.0f);
    }
    // The loop above ends at 9 with or without the reset at the finish, because the callback
    // overwrites the timer. This part records what the callback sees instead: 0 and not 7.
    AdsWorld w;
    w.remote->m_Parameters.m_IsRewardResetInter = true;
    float seenBySuccess = -1.0f;
    w.ads->ShowRewarded("level_popup", std::nullopt, [&] { seenBySuccess = w.ads->m_InterstitialTimer; });
    w.ads->m_InterstitialTimer = 7.0f;
    w.world.Frames(1);
    EXPECT_EQ(seenBySuccess, 0.0f) << "a finished video restarts the cooldown";
}

TEST(AdsManager, CallbacksStayStoredUntilARequestGivesNewOnes) {
    {
        AdsWorld w;
        std::vector<std::string> called;
        w.ads->ShowRewarded("extraweapon_popup", std::nullopt, [&] { called.push_back("first success"); });
        w.world.Frames(2);
        // No callbacks are given, so the stored success callback from the first request runs
        // again.
        w.ads->ShowRewarded("extraweapon_popup", std::nullopt);
        w.world.Frames(2);
        EXPECT_EQ(called, (std::vector<std::string>{"first success", "first success"}));
    }
    // A success callback brings its skip callback along, even an empty one.
    AdsWorld skipping(QuickAds(1.0, AdSettings::RewardedOutcome::Skipped));
    int skipped = 0;
    skipping.ads->ShowRewarded(
        "a", std::nullopt, [] {}, [&] { ++skipped; });
    skipping.world.Frames(2);
    // A new success callback comes without a skip callback, which clears the stored one. The
    // second skipped video therefore leaves the count at 1; a kept callback would make it 2.
    skipping.ads->ShowRewarded("a", std::nullopt, [] {});
    skipping.world.Frames(2);
    EXPECT_EQ(skipped, 1);
}

TEST(AdsManager, ARewardedVideoThatNeverAnswersTimesOutAsFailed) {
    AdsWorld w(QuickAds(1.0, AdSettings::RewardedOutcome::NoAnswer));
    int failed = 0;
    int succeeded = 0;
    w.ads->ShowRewarded(
        "chance_meter", std::nullopt, [&] { ++succeeded; }, {}, [&] { ++failed; });
    // The timeout of 60 s is 3000 frames of 0.02 s. Stopping five frames short reaches about 59.9
    // s, and the ten frames below reach about 60.1 s, so rounding in the summed time does not
    // matter.
    w.world.Frames(static_cast<int>(AdsManager::kRewardedAnswerTimeoutSeconds / 0.02f) - 5);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(w.ads->m_isAdShowing);
    w.world.Frames(10);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_FALSE(w.ads->m_isAdShowing);
    // The impression is there because the video did open; only its answer never came.
    EXPECT_EQ(w.AdReports(), (std::vector<std::string>{"rw_chance_meter_tap", "rw_chance_meter_impression",
                                                       "rw_chance_meter_fail"}));
    EXPECT_EQ(w.Count("did not answer within 60 s"), 1);
}

TEST(AdsManager, TheBannerShowsOnceLoadedWhileAdsAreOn) {
    AdsWorld w;
    // The SDK hands out the base ad network type. The cast holds because AdsWorld installed a
    // LocalAdNetwork.
    auto& network = static_cast<Engine::LocalAdNetwork&>(w.world.Runtime().GetSdk().GetAds());
    EXPECT_TRUE(network.BannerShown());
    w.ads->DisableAds();
    EXPECT_FALSE(network.BannerShown());
    w.ads->EnableAds();
    // No frame runs between the calls, so a loaded banner comes back at once when ads are switched
    // on again.
    EXPECT_TRUE(network.BannerShown());
}

// The testers' ad requests as the debug options press them: the ads screen's test buttons and the
// ads manager's test hooks, each through the ads manager's own checks.
TEST(AdsManager, TheDebugOptionsPressTheTestButtonsAndHooks) {
    struct Case {
        const char* option;
        float interstitialTimer;  // against a cooldown of 20 s
        float rateUsTimer;        // against a rate-us cooldown of 2 s
        bool rateUsShown;
        std::vector<std::string> reports;
        const char* logged;  // empty: neither line below
    };
    // The rate-us rows repeat the strict cooldown rule: 2.5 is past 2 and 2.0 is not, and a prompt
    // already shown blocks it whatever the timer says. The rewarded rows run with an interstitial
    // timer of 0, as rewarded videos do not wait for that cooldown.
    const std::vector<Case> cases{
        {"Interstitial", 30.0f, 0.0f, false, {}, "Interstitial Opened"},
        {"Interstitial", 20.0f, 0.0f, false, {}, ""},
        {"Rewarded Test", 0.0f, 0.0f, false, {"rw_Test_tap", "rw_Test_impression", "rw_Test_success"}, ""},
        {"Rewarded testEvent", 0.0f, 0.0f, false,
         {"rw_testEvent_tap", "rw_testEvent_impression", "rw_testEvent_success"}, ""},
        {"Rate Us", 0.0f, 2.5f, false, {}, "Rate Us Show"},
        {"Rate Us", 0.0f, 2.0f, false, {}, ""},
        {"Rate Us", 0.0f, 2.5f, true, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + std::string(" at ") + std::to_string(c.interstitialTimer) + " s / " +
                     std::to_string(c.rateUsTimer) + " s" + (c.rateUsShown ? ", rate-us shown" : ""));
        AdsWorld w;
        // The ads screen has to exist before an option is pressed, because some options press its
        // buttons.
        Testing::BuildScreen<Tarnel::UI::AdsScreen>(w.world, "AdsScreen");
        Engine::DebugRegistry registry;
        Tarnel::Debug::AdsDebugOptions::Register(registry);
        w.remote->m_Parameters.m_InterstitialStartLevel = 1;
        w.remote->m_Parameters.m_InterstitialCooldown = 20.0f;
        w.remote->m_Parameters.m_RateUsCooldown = 2.0f;
        w.ads->m_InterstitialTimer = c.interstitialTimer;
        w.ads->m_RateUsTimer = c.rateUsTimer;
        w.ads->m_RateUsShown = c.rateUsShown;
        // Drops what the setup reported, so that only the pressed option's events are compared.
        w.reports->Clear();
        EXPECT_EQ(registry.Set(std::string("Ads/") + c.option), "");
        w.world.Frames(2);
        EXPECT_EQ(w.AdReports(), c.reports);
        // Both lines are checked in every row, so an option that triggers the wrong one fails too.
        for (const char* line : {"Interstitial Opened", "Rate Us Show"})
            EXPECT_EQ(w.Count(line), std::string(c.logged) == line ? 1 : 0) << line;
        for (const auto& event : w.reports->Events())
            if (event.value("type", "").starts_with("rw_testEvent")) {
                // Comparing the dumped text also catches an extra key: setting "test" again
                // replaces its value and does not add an entry.
                EXPECT_EQ(event["parameters"].dump(), R"({"test":2})") << "\"test\" set to 1, then to 2";
            }
    }
}

}  // namespace
