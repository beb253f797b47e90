#pragma once

#include <optional>
#include <string>

namespace Engine {

// What the ad mediation tells of one shown ad, for revenue reporting.
struct AdImpression {
    std::string adNetwork;                  // the network that served the ad
    std::string adUnit;                     // "interstitial", "rewarded_video"
    std::string placement;                  // the placement the ad was shown for
    std::optional<double> revenue;          // this impression's revenue (USD), when the network tells it
    std::optional<double> lifetimeRevenue;  // every impression's revenue so far this run (USD)
    std::string precision;                  // how the revenue was determined ("estimated", ...)
};

}  // namespace Engine
