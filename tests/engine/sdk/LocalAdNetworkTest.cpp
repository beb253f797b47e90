// The local ad network as the game meets it: loads that take the latency and fill by the fill
// rate, answers delivered from the frame step, the rewarded outcome and revenue from the settings.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdk/LocalAdNetwork.h"
#include "engine/sdk/SdkSettings.h"

namespace {

using Engine::AdNetwork;
using Engine::AdSettings;
using Engine::LocalAdNetwork;

// Fifty frames make a second, so a latency of 0.5 s lasts about 25 frames.
constexpr float kFrame = 0.02f;

// By default loads fill and rewarded videos finish, so a test names only what it varies. The
// remaining fields keep the defaults of AdSettings.
AdSettings Settings(double fillRate = 1.0,
                    AdSettings::RewardedOutcome outcome = AdSettings::RewardedOutcome::Finished) {
    AdSettings settings;
    settings.fillRate = fillRate;
    settings.rewardedOutcome = outcome;
    return settings;
}

// What a network told, in order.
struct Told {
    // The callbacks capture this, so the object must stay where it is and live for as long as the
    // network is advanced. Tests create it before Initialize, so that nothing told is missed.
    explicit Told(LocalAdNetwork& network) {
        network.InterstitialOpened().Subscribe([this] { steps.push_back("opened"); });
        network.InterstitialClosed().Subscribe([this] { steps.push_back("closed"); });
        network.RewardedVideoShown().Subscribe([this] { steps.push_back("shown"); });
        network.AdLoaded().Subscribe([this] { steps.push_back("banner loaded"); });
        network.ImpressionDataReady().Subscribe(
            [this](const Engine::AdImpression& i) { impressions.push_back(i); });
        // Rewarded results come through one callback instead of an event. They are recorded by
        // their number: 0 for failed, 1 for skipped and 2 for finished.
        network.SetRewardedResultCallback([this](AdNetwork::RewardedResult r) {
            steps.push_back("result " + std::to_string(static_cast<int>(r)));
        });
    }
    std::vector<std::string> steps;
    // Kept apart from the steps, so the order between an impression and a step is not recorded.
    std::vector<Engine::AdImpression> impressions;
};

// Runs whole frames until the summed time reaches the given seconds. Rounding in the sum can add a
// frame, so callers keep clear of exact limits, such as 0.4 s and 0.6 s around a latency of 0.5 s.
// Zero or negative seconds run no frame.
void RunFor(LocalAdNetwork& network, float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) network.Advance(kFrame);
}

TEST(LocalAdNetwork, StartingAndLoadingTakeTheLatencyAndFillByTheFillRate) {
    LocalAdNetwork network(Settings(), 1);
    bool initialized = false;
    network.Initialized().Subscribe([&] { initialized = true; });
    network.Initialize("key");
    RunFor(network, 0.4f);
    EXPECT_FALSE(initialized) << "starting takes the latency of 0.5 s";
    // This brings the total to about 0.6 s. Starting ended near 0.5 s and loading began there, so
    // the ads are due near 1.0 s; the further 0.6 s below passes that point.
    RunFor(network, 0.2f);
    EXPECT_TRUE(initialized);
    EXPECT_FALSE(network.IsInterstitialReady()) << "loading takes the latency again";
    RunFor(network, 0.6f);
    EXPECT_TRUE(network.IsInterstitialReady());
    EXPECT_TRUE(network.IsRewardedReady());

    LocalAdNetwork empty(Settings(0.0), 1);
    empty.Initialize("key");
    // Two minutes leave room for many retries, so a fill by chance would show up.
    RunFor(empty, 120.0f);
    EXPECT_FALSE(empty.IsInterstitialReady()) << "a fill rate of 0 never fills, however often it retries";
    EXPECT_FALSE(empty.IsRewardedReady());

    LocalAdNetwork keyless(Settings(), 1);
    keyless.Initialize("");
    RunFor(keyless, 5.0f);
    EXPECT_FALSE(keyless.IsRewardedReady()) << "without an application key the network never starts";
}

TEST(LocalAdNetwork, APartialFillRepeatsWithTheSeed) {
    // The frame at which each network first has a rewarded video, for a seed.
    const auto firstReady = [](std::uint64_t seed) {
        LocalAdNetwork network(Settings(0.3), seed);
        network.Initialize("key");
        std::vector<int> readyFrames;
        // Stops at three ready videos or after 3000 frames, which is 60 s of network time. If the
        // time runs out, the shorter list fails the size check below.
        for (int frame = 0; frame < 3000 && readyFrames.size() < 3; ++frame) {
            network.Advance(kFrame);
            if (!network.IsRewardedReady()) continue;
            readyFrames.push_back(frame);
            // Uses up the video, so that the next recorded frame comes from a new load. Otherwise
            // the same video would be counted again on the following frame.
            network.ShowRewarded();
        }
        return readyFrames;
    };
    // Each call builds its own network, so only the seed can make the lists agree. Two empty lists
    // would agree as well, which is why the size is checked too.
    EXPECT_EQ(firstReady(5), firstReady(5));
    EXPECT_EQ(firstReady(5).size(), 3u) << "a fill rate of 0.3 fills after a few retries";
}

TEST(LocalAdNetwork, EachRewardedOutcomeIsAnsweredOnTheNextFrame) {
    struct Case {
        AdSettings::RewardedOutcome outcome;
        std::vector<std::string> steps;
        std::size_t impressions;
    };
    // Steps and impressions go together: an outcome that shows the video counts one impression,
    // even when no result follows.
    const Case cases[] = {
        {AdSettings::RewardedOutcome::Finished, {"shown", "result 2"}, 1},
        {AdSettings::RewardedOutcome::Skipped, {"shown", "result 1"}, 1},
        {AdSettings::RewardedOutcome::Failed, {"result 0"}, 0},  // a video that fails never plays
        {AdSettings::RewardedOutcome::NoAnswer, {"shown"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        AdSettings settings = Settings(1.0, c.outcome);
        // Without latency the five or so frames of RunFor are enough to start the network and load
        // a video.
        settings.latencySeconds = 0.0f;
        LocalAdNetwork network(settings, 1);
        Told told(network);
        network.Initialize("key");
        RunFor(network, 0.1f);
        ASSERT_TRUE(network.IsRewardedReady());
        network.ShowRewarded();
        EXPECT_TRUE(told.steps.empty()) << "nothing answers inside the show request";
        EXPECT_FALSE(network.IsRewardedReady()) << "the shown video is used up";
        // The request only takes effect in the frame step. Both the showing and the result, where
        // there is one, arrive within this single step.
        network.Advance(kFrame);
        EXPECT_EQ(told.steps, c.steps);
        EXPECT_EQ(told.impressions.size(), c.impressions);
        // This holds for each outcome, including the failed video and the one that gets no answer.
        RunFor(network, 0.1f);
        EXPECT_TRUE(network.IsRewardedReady()) << "the next video loads";
    }
}

TEST(LocalAdNetwork, ImpressionsCarryTheRevenueSettingAndTheRunningTotal) {
    AdSettings settings = Settings();
    settings.latencySeconds = 0.0f;
    // A value that binary floating point holds exactly, so the total of 0.25 + 0.25 can be
    // compared with 0.5 without a tolerance.
    settings.revenuePerImpression = 0.25;
    LocalAdNetwork network(settings, 1);
    Told told(network);
    network.Initialize("key");
    // Each pass waits for an interstitial to load, requests it and lets one frame deliver it. The
    // wait comes first because the earlier pass used up its ad.
    for (int i = 0; i < 2; ++i) {
        RunFor(network, 0.1f);
        network.ShowInterstitial();
        network.Advance(kFrame);
    }
    ASSERT_EQ(told.impressions.size(), 2u);
    EXPECT_EQ(told.steps, (std::vector<std::string>{"opened", "closed", "opened", "closed"}));
    EXPECT_EQ(told.impressions[1].adNetwork, "local");
    EXPECT_EQ(told.impressions[1].adUnit, "interstitial");
    EXPECT_EQ(told.impressions[1].revenue, 0.25);
    EXPECT_EQ(told.impressions[1].lifetimeRevenue, 0.5);

    // Without a revenue setting the impression is still reported, but both revenue fields stay
    // empty instead of being zero.
    settings.revenuePerImpression.reset();
    LocalAdNetwork unpaid(settings, 1);
    Told unpaidTold(unpaid);
    unpaid.Initialize("key");
    RunFor(unpaid, 0.1f);
    unpaid.ShowRewarded();
    unpaid.Advance(kFrame);
    ASSERT_EQ(unpaidTold.impressions.size(), 1u);
    EXPECT_FALSE(unpaidTold.impressions[0].revenue);
    EXPECT_FALSE(unpaidTold.impressions[0].lifetimeRevenue);
}

TEST(LocalAdNetwork, OnScreenAnAdStaysItsShowTimeAndClosingARewardedVideoEarlySkipsIt) {
    AdSettings settings = Settings();
    settings.latencySeconds = 0.0f;
    settings.showSeconds = 3.0f;
    LocalAdNetwork network(settings, 1);
    // Makes ads take up time on screen. The test then has to run the show time, where the tests
    // above get the result in one step.
    network.SetDisplayed(true);
    Told told(network);
    network.Initialize("key");
    RunFor(network, 0.1f);

    network.ShowRewarded();
    // The ad opens in this step. After 2.9 s more it is short of its 3 s, and the next 0.2 s take
    // it past them.
    network.Advance(kFrame);
    ASSERT_TRUE(network.Showing());
    EXPECT_EQ(network.Showing()->kind, LocalAdNetwork::Kind::Rewarded);
    RunFor(network, 2.9f);
    EXPECT_EQ(told.steps, std::vector<std::string>{"shown"}) << "still on screen";
    RunFor(network, 0.2f);
    EXPECT_FALSE(network.Showing());
    EXPECT_EQ(told.steps.back(), "result 2") << "watched to the end: finished";

    RunFor(network, 0.1f);
    network.ShowRewarded();
    network.Advance(kFrame);
    RunFor(network, 1.0f);
    // About one second of the three has been watched. The result is looked for after the next
    // frame step, like the other answers.
    network.CloseAd();
    network.Advance(kFrame);
    EXPECT_FALSE(network.Showing());
    EXPECT_EQ(told.steps.back(), "result 1") << "closed early: skipped";
}

TEST(LocalAdNetwork, BannerShowsOnceLoadedAndWhileWanted) {
    AdSettings settings = Settings();
    settings.latencySeconds = 0.0f;
    LocalAdNetwork network(settings, 1);
    Told told(network);
    network.Initialize("key");
    network.Advance(kFrame);
    // Asking before the banner is loaded shows nothing yet, but the wish is kept: once the load
    // completes the banner appears without a second request.
    network.ShowBanner();
    EXPECT_FALSE(network.BannerShown()) << "not loaded yet";
    network.LoadBanner();
    network.Advance(kFrame);
    EXPECT_EQ(told.steps, std::vector<std::string>{"banner loaded"});
    EXPECT_TRUE(network.BannerShown());
    // Hiding takes effect at once, without a frame step.
    network.HideBanner();
    EXPECT_FALSE(network.BannerShown());
}

TEST(AdSettings, ReadsEveryKeyAndRefusesBadValuesNamingTheFileAndTheKey) {
    // The parsed object is the content of the "sdk" section, which is why the messages below begin
    // their key paths with /sdk. A null revenue is accepted and means that none is set.
    const auto settings = Engine::SdkSettings::FromJson(
        nlohmann::json::parse(R"({"ads": {"appKey": "abc", "fillRate": 0.5, "latencySeconds": 2,
                                          "rewardedOutcome": "skipped", "revenuePerImpression": null,
                                          "showSeconds": 4}})"),
        "settings.json", "/base");
    EXPECT_EQ(settings.ads.appKey, "abc");
    EXPECT_EQ(settings.ads.fillRate, 0.5);
    EXPECT_EQ(settings.ads.latencySeconds, 2.0f);
    EXPECT_EQ(settings.ads.rewardedOutcome, AdSettings::RewardedOutcome::Skipped);
    EXPECT_FALSE(settings.ads.revenuePerImpression);
    EXPECT_EQ(settings.ads.showSeconds, 4.0f);

    struct Case {
        const char* json;
        const char* expected;
    };
    // The expected texts are fragments, so some give only the start of the message. Keys are
    // case-sensitive: "appkey" is refused as unknown although "appKey" exists.
    const Case cases[] = {
        {R"({"fillRate": 1.5})", "settings.json: /sdk/ads/fillRate: expected a chance from 0 to 1, got 1.5"},
        {R"({"fillRate": "all"})", "settings.json: /sdk/ads/fillRate: expected a chance"},
        {R"({"latencySeconds": -1})", "settings.json: /sdk/ads/latencySeconds: expected a number of seconds"},
        {R"({"showSeconds": 61})", "settings.json: /sdk/ads/showSeconds: expected a number of seconds"},
        {R"({"rewardedOutcome": "won"})", "settings.json: /sdk/ads/rewardedOutcome: expected \"finished\""},
        {R"({"revenuePerImpression": -0.1})",
         "settings.json: /sdk/ads/revenuePerImpression: expected a revenue"},
        {R"({"appKey": ""})", "settings.json: /sdk/ads/appKey: expected a non-empty string"},
        {R"({"appkey": "x"})", "settings.json: /sdk/ads/appkey: unknown setting"},
        {R"([])", "settings.json: /sdk/ads: expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Engine::SdkSettings::FromJson(nlohmann::json{{"ads", nlohmann::json::parse(c.json)}},
                                          "settings.json", "/base");
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    try {
        Engine::SdkSettings::FromJson(nlohmann::json::parse(R"({"ads": {"appKey": 12345}})"), "settings.json",
                                      "/base");
        ADD_FAILURE() << "a number taken as a key";
    } catch (const std::invalid_argument& error) {
        // Other messages quote the refused value, as in "got 1.5" for the fill rate. For the
        // application key the value must stay out of the text.
        EXPECT_EQ(std::string(error.what()).find("12345"), std::string::npos) << "the key is never repeated";
    }
}

}  // namespace
