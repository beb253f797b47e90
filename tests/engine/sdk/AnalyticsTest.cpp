/*
 * Checks the exact JSON that the analytics and attribution services report and the place where it
 * ends up. Each service writes to a shared sink: the recording one keeps events in memory for
 * comparison, and the file one appends one line for each event. Expectations compare the dumped
 * text, so the order of the fields is checked along with their values. The last test hands over no
 * sink and reaches the file through configured services.
 */
#include <gtest/gtest.h>

#include "engine/sdk/JsonAppAnalytics.h"
#include "engine/sdk/JsonAttribution.h"
#include "engine/sdk/JsonLinesFile.h"
#include "engine/sdk/JsonPublisherAnalytics.h"
#include "engine/sdk/RecordingEventSink.h"
#include "engine/sdk/SdkServices.h"
#include "support/TempFolder.h"

namespace {

using Json = nlohmann::ordered_json;

// An absent value shows in two ways: without parameters the whole field is left out, while a
// currency transaction without a source still writes "source":null.
TEST(PublisherAnalytics, ReportsEachKindWithItsFields) {
    auto sink = std::make_shared<Engine::RecordingEventSink>();
    Engine::JsonPublisherAnalytics analytics(sink);
    Engine::ParameterSet bonus;
    bonus.Set("IsBonusLevel", "false").Set("Multiplier Value", 2.5f).Set("incremental_level", 3);
    bonus.Set("IsBonusLevel", "true");  // replaced in place, order kept

    analytics.LevelStarted(1, bonus);
    analytics.LevelCompleted(1, std::nullopt);
    analytics.LevelFailed(2, std::nullopt);
    analytics.CustomEvent("btn_taptoplay_tapped", 3, std::nullopt);
    // The amount and the final amount are separate arguments and are reported as given, negative
    // values included.
    analytics.CurrencyTransaction("coin", 4, -30, -10, "incremental_Damage_payout");
    analytics.CurrencyTransaction("coin", 4, 5, 5, std::nullopt);

    const std::vector<std::string> expected = {
        R"({"service":"publisher","event":"level_started","level":1,"parameters":{"IsBonusLevel":"true","Multiplier Value":2.5,"incremental_level":3}})",
        R"({"service":"publisher","event":"level_completed","level":1})",
        R"({"service":"publisher","event":"level_failed","level":2})",
        R"({"service":"publisher","event":"custom","type":"btn_taptoplay_tapped","level":3})",
        R"({"service":"publisher","event":"currency_transaction","type":"coin","level":4,"amount":-30,"final_amount":-10,"source":"incremental_Damage_payout"})",
        R"({"service":"publisher","event":"currency_transaction","type":"coin","level":4,"amount":5,"final_amount":5,"source":null})",
    };
    // Stops the test on a wrong count, since the loop below indexes the events by the expected
    // size.
    ASSERT_EQ(sink->Events().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sink->Events()[i].dump(), expected[i]);
}

TEST(AppAnalytics, ReportsNamedEventsOnlyWhileCollecting) {
    auto sink = std::make_shared<Engine::RecordingEventSink>();
    Engine::JsonAppAnalytics analytics(sink);
    std::string status;
    // The status is checked straight after the call, so the callback has to run before the call
    // returns.
    analytics.CheckAndFixDependencies([&status](const std::string& s) { status = s; });
    EXPECT_EQ(status, Engine::AppAnalytics::StatusAvailable);

    analytics.LogEvent("Level_1_Started");
    analytics.LogEvent("ad_impression", {{Engine::AppAnalytics::ParameterCurrency, std::string("USD")},
                                         {Engine::AppAnalytics::ParameterValue, 0.0}});
    // From here on an event no longer reaches the sink, which leaves two events out of the three
    // logged.
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("Level_1_Completed");

    ASSERT_EQ(sink->Events().size(), 2u);
    EXPECT_EQ(sink->Events()[0].dump(), R"({"service":"app","event":"Level_1_Started"})");
    EXPECT_EQ(sink->Events()[1].dump(),
              R"({"service":"app","event":"ad_impression","parameters":{"currency":"USD","value":0.0}})");
}

// Each inner block stands for one run of the program. Its file object is released at the closing
// brace, and the second one opens the same path and must add to the text instead of replacing it.
TEST(JsonLinesFile, AppendsLinesInOrderAcrossRuns) {
    Testing::TempFolder folder;
    {
        auto file = std::make_shared<Engine::JsonLinesFile>(folder / "analytics.jsonl");
        // The services are temporaries that end with their statement, while the shared pointer
        // keeps the file for the next one.
        Engine::JsonPublisherAnalytics(file).LevelStarted(1, std::nullopt);
        Engine::JsonAttribution(file).TrackEvent("pl10ev");
    }
    {
        auto file = std::make_shared<Engine::JsonLinesFile>(folder / "analytics.jsonl");
        Engine::JsonAppAnalytics(file).LogEvent("Level_1_Completed");
    }
    EXPECT_EQ(folder.Read("analytics.jsonl"),
              "{\"service\":\"publisher\",\"event\":\"level_started\",\"level\":1}\n"
              "{\"service\":\"attribution\",\"token\":\"pl10ev\"}\n"
              "{\"service\":\"app\",\"event\":\"Level_1_Completed\"}\n");
}

TEST(SdkServices, ConfiguredReportsGoToTheAnalyticsFileInTheDataFolder) {
    Testing::TempFolder folder;
    folder.Write("remote.json", R"({"Popup_1_0": "[]"})");
    Engine::SdkSettings settings;
    settings.remoteConfigFile = folder / "remote.json";
    Engine::SdkServices sdk;
    // The settings name no analytics file, so the default name is used inside the data folder. The
    // test does not create that folder itself.
    sdk.Configure(settings, folder.Path() / "data");
    sdk.GetAttribution().TrackEvent("pl20ev");
    EXPECT_EQ(sdk.GetRemoteConfig().GetString("Popup_1_0", "{}"), "[]");
    // Read while the services are still alive, so the line must be in the file by then and not
    // wait for their destruction.
    EXPECT_EQ(folder.Read("data/analytics.jsonl"), "{\"service\":\"attribution\",\"token\":\"pl20ev\"}\n");
}

}  // namespace
