#pragma once

#include <boost/describe/class.hpp>

#include "engine/object/Component.h"
#include "engine/sdk/AdImpression.h"

namespace Tarnel {

// Switches the app analytics on once its dependencies are checked, and reports the revenue of
// every shown ad to it as "ad_impression" and "custom_ad_impression".
class AppAnalyticsController : public Engine::Component {
  public:
    // The mediation network's name in the revenue reports.
    static constexpr const char* kMediationName = "local mediation";

    void OnCreated() override;
    void OnImpressionDataReadyEvent(const Engine::AdImpression& impressionData);

    BOOST_DESCRIBE_CLASS(AppAnalyticsController, (Engine::Component), (), (), ())
};

}  // namespace Tarnel
