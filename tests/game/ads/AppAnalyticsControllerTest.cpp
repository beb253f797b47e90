// The app-analytics controller: its dependency check switches collection on, and each ad
// impression becomes two revenue reports with the service's eight parameters.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/RecordingEventSink.h"
#include "game/ads/AppAnalyticsController.h"
#include "support/TestWorld.h"

namespace {

TEST(AppAnalyticsController, EachImpressionIsReportedTwiceWithItsRevenueOrZero) {
    struct Case {
        const char* what;
        std::optional<double> revenue;
        std::optional<double> lifetime;
        double value;
        double lifetimeValue;
    };
    // Missing revenue is reported as 0, so the value fields are present in both rows.
    const Case cases[] = {
        {"with revenue", 0.004, 0.01, 0.004, 0.01},
        {"without revenue", std::nullopt, std::nullopt, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TestWorld world;
        auto reports = std::make_shared<Engine::RecordingEventSink>();
        world.Runtime().GetSdk().SetEventSink(reports);
        world.Create("Analytics").AddComponent<Tarnel::AppAnalyticsController>();
        // The fields are filled by position. The first three come out below as ad_source,
        // ad_unit_name and ad_format, and the last as precision.
        Engine::AdImpression impression{"local",   "rewarded_video", "DefaultRewardedVideo",
                                        c.revenue, c.lifetime,       "estimated"};
        // Raised by hand instead of playing an ad. No frame runs before or after, so the
        // controller must be listening as soon as it is added and must report inside this call.
        world.Runtime().GetSdk().GetAds().ImpressionDataReady().Raise(impression);

        // An assert and not an expect, because the checks below index both events.
        ASSERT_EQ(reports->Events().size(), 2u);
        // An ordered object keeps its keys as written, so comparing the dumped text checks the
        // order and number format of the parameters as well as their values.
        const nlohmann::ordered_json expected = {
            {"ad_platform", "local mediation"},
            {"ad_source", "local"},
            {"ad_unit_name", "rewarded_video"},
            {"ad_format", "DefaultRewardedVideo"},
            {"currency", "USD"},
            {"value", c.value},
            {"life_time_revenue", c.lifetimeValue},
            {"precision", "estimated"},
        };
        EXPECT_EQ(reports->Events()[0]["event"], "ad_impression");
        EXPECT_EQ(reports->Events()[1]["event"], "custom_ad_impression");
        for (const auto& event : reports->Events()) EXPECT_EQ(event["parameters"].dump(), expected.dump());
    }
}

// App analytics whose dependency check answers a given status, remembering the collection switch.
class CheckedAnalytics final : public Engine::AppAnalytics {
  public:
    // The SDK takes ownership of this object, so the switch is written through a reference to the
    // test's own variable, where it can be read afterwards.
    explicit CheckedAnalytics(std::string status, std::optional<bool>& collecting)
        : m_status(std::move(status)), m_collecting(collecting) {}
    std::string ServiceName() const override { return "checked analytics"; }
    void CheckAndFixDependencies(std::function<void(const std::string& status)> onDone) override {
        // Answers inside the call, so the controller has the status before its creation is
        // finished and the test needs no frames.
        onDone(m_status);
    }
    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<Parameter>&) override {}

  private:
    std::string m_status;
    // Stays empty until the switch is used, which tells "never called" apart from "switched off".
    std::optional<bool>& m_collecting;
};

TEST(AppAnalyticsController, TheDependencyCheckSwitchesCollectionOnAndNamesAMissingDependency) {
    for (const std::string status : {"available", "missing"}) {
        SCOPED_TRACE(status);
        Testing::TestWorld world;
        std::optional<bool> collecting;
        // Installed before the controller is added, because the controller runs the check while it
        // is being created.
        world.Runtime().GetSdk().SetAppAnalytics(std::make_unique<CheckedAnalytics>(status, collecting));
        world.Create("Analytics").AddComponent<Tarnel::AppAnalyticsController>();
        // Collection goes on for both statuses; a missing dependency only adds the log line
        // checked next. An empty optional would not equal true, so this also proves the switch was
        // used.
        EXPECT_EQ(collecting, true);
        EXPECT_EQ(world.Logged("Could not resolve all checked analytics dependencies: missing"),
                  status == "missing");
    }
}

}  // namespace
