#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Engine {

// How the local ad network behaves, from the "ads" object of the settings file's "sdk": it stands
// in for a real network, so tests and the bot can make ads slow, scarce, skipped or failing.
struct AdSettings {
    enum class RewardedOutcome { Finished, Skipped, Failed, NoAnswer };

    // The key the ad SDK is started with; it is never logged. Empty: the SDK never starts.
    std::string appKey;
    // The chance that a load fills, from 0 (no ad is ever ready) to 1.
    double fillRate = 1.0;
    // Seconds of real time that starting the SDK and each load take.
    float latencySeconds = 0.5f;
    // How each rewarded video ends when the player lets it run ("noAnswer": it never tells).
    RewardedOutcome rewardedOutcome = RewardedOutcome::Finished;
    // The revenue of one impression in USD; absent: impressions carry no revenue.
    std::optional<double> revenuePerImpression = 0.002;
    // How long an ad stays on screen in a window (headless, ads answer on the next frame).
    float showSeconds = 5.0f;

    static constexpr float kMaxSeconds = 60.0f;

    // Reads {"appKey", "fillRate", "latencySeconds", "rewardedOutcome", "revenuePerImpression",
    // "showSeconds"}; absent keys keep the defaults. A wrong value or an unknown key throws
    // std::invalid_argument naming the source and the key.
    static AdSettings FromJson(const nlohmann::json& ads, const std::string& sourceName);
};

}  // namespace Engine
