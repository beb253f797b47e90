/*
 * Connects the app analytics service to the run. On creation it asks the service to check its
 * dependencies and subscribes to the ad network's impression data. Each impression then becomes
 * one parameter list, which is logged under two event names.
 */
#include "game/ads/AppAnalyticsController.h"

#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::AppAnalyticsController)

namespace Tarnel {

void AppAnalyticsController::OnCreated() {
    Engine::SdkServices& sdk = Engine::Runtime::Get().GetSdk();
    Engine::AppAnalytics& analytics = sdk.GetAppAnalytics();
    // The answer may come on another thread: it reaches the service only, never game state.
    analytics.CheckAndFixDependencies([&analytics](const std::string& status) {
        // Collection is switched on whatever the status; a status other than available is only
        // logged as an error.
        analytics.SetCollectionEnabled(true);
        if (status != Engine::AppAnalytics::StatusAvailable)
            Engine::Log::Get().Error("Could not resolve all " + analytics.ServiceName() +
                                     " dependencies: " + status);
    });
    // Held by the component's subscriptions because the handler captures this.
    m_subscriptions.Listen(
        sdk.GetAds().ImpressionDataReady(),
        [this](const Engine::AdImpression& impression) { OnImpressionDataReadyEvent(impression); });
}

void AppAnalyticsController::OnImpressionDataReadyEvent(const Engine::AdImpression& impressionData) {
    using Engine::AppAnalytics;
    // Revenue figures may be absent and are then sent as 0.0, so both events carry the same set of
    // parameters for every impression.
    const std::vector<AppAnalytics::Parameter> parameters = {
        {AppAnalytics::ParameterAdPlatform, std::string(kMediationName)},
        {AppAnalytics::ParameterAdSource, impressionData.adNetwork},
        {AppAnalytics::ParameterAdUnitName, impressionData.adUnit},
        {AppAnalytics::ParameterAdFormat, impressionData.placement},
        {AppAnalytics::ParameterCurrency, std::string("USD")},
        {AppAnalytics::ParameterValue, impressionData.revenue.value_or(0.0)},
        {"life_time_revenue", impressionData.lifetimeRevenue.value_or(0.0)},
        {"precision", impressionData.precision},
    };
    AppAnalytics& analytics = Engine::Runtime::Get().GetSdk().GetAppAnalytics();
    analytics.LogEvent("ad_impression", parameters);
    analytics.LogEvent("custom_ad_impression", parameters);
}

}  // namespace Tarnel
