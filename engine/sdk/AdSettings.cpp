/*
 * Turns the "ads" JSON object into AdSettings, starting from the defaults and overwriting one
 * field for each key present. Each value passes a type and range check before it is stored, and
 * the first bad one ends the reading through FailAdSetting. As the settings are built in a local,
 * a caller gets either a complete result or an exception.
 */
#include "engine/sdk/AdSettings.h"

#include <stdexcept>

#include "engine/reflect/JsonText.h"

namespace Engine {

namespace {

constexpr std::size_t kAdSettingShown = 40;

// Being noreturn lets ReadRewardedOutcome end with this call and no return value. For a key
// "color" from a source "s.json" the message starts "s.json: /sdk/ads/color: ".
[[noreturn]] void FailAdSetting(const std::string& sourceName, const std::string& key,
                                const std::string& problem) {
    throw std::invalid_argument(sourceName + ": /sdk/ads/" + key + ": " + problem);
}

// Both bounds are inclusive: with a high of 60, 60 passes and 60.5 is refused. The type is tested
// first, because get<double> on a string would throw the JSON library's own exception instead of
// std::invalid_argument.
double ReadAdNumber(const nlohmann::json& value, const std::string& sourceName, const std::string& key,
                    double low, double high, const std::string& expected) {
    // NaN fails both comparisons, so it is refused too.
    if (!value.is_number() || !(value.get<double>() >= low && value.get<double>() <= high))
        FailAdSetting(sourceName, key,
                      "expected " + expected + ", got " + JsonText::Preview(value, kAdSettingShown));
    return value.get<double>();
}

// Names match exactly, including case, so "Finished" is refused; a value that is not a string
// falls through to the same error.
AdSettings::RewardedOutcome ReadRewardedOutcome(const nlohmann::json& value, const std::string& sourceName) {
    static const std::pair<const char*, AdSettings::RewardedOutcome> kOutcomes[] = {
        {"finished", AdSettings::RewardedOutcome::Finished},
        {"skipped", AdSettings::RewardedOutcome::Skipped},
        {"failed", AdSettings::RewardedOutcome::Failed},
        {"noAnswer", AdSettings::RewardedOutcome::NoAnswer},
    };
    if (value.is_string())
        for (const auto& [name, outcome] : kOutcomes)
            if (value.get<std::string>() == name) return outcome;
    FailAdSetting(sourceName, "rewardedOutcome",
                  "expected \"finished\", \"skipped\", \"failed\" or \"noAnswer\", got " +
                      JsonText::Preview(value, kAdSettingShown));
}

}  // namespace

AdSettings AdSettings::FromJson(const nlohmann::json& ads, const std::string& sourceName) {
    if (!ads.is_object())
        throw std::invalid_argument(sourceName + ": /sdk/ads: expected an object, got " +
                                    JsonText::Preview(ads, kAdSettingShown));
    AdSettings settings;
    // Built from kMaxSeconds so that the message follows the limit; the cast to int makes it read
    // "60" rather than "60.000000".
    const std::string seconds =
        "a number of seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds));
    for (const auto& [key, value] : ads.items()) {
        if (key == "appKey") {
            // The key itself is never repeated in a message.
            if (!value.is_string() || value.get<std::string>().empty())
                FailAdSetting(sourceName, key,
                              std::string("expected a non-empty string, got ") + value.type_name());
            settings.appKey = value.get<std::string>();
        } else if (key == "fillRate") {
            settings.fillRate = ReadAdNumber(value, sourceName, key, 0.0, 1.0, "a chance from 0 to 1");
        } else if (key == "latencySeconds") {
            // The range is checked as a double, before narrowing to float.
            settings.latencySeconds =
                static_cast<float>(ReadAdNumber(value, sourceName, key, 0.0, kMaxSeconds, seconds));
        } else if (key == "rewardedOutcome") {
            settings.rewardedOutcome = ReadRewardedOutcome(value, sourceName);
        } else if (key == "revenuePerImpression") {
            // Null and absent differ: null clears the revenue, while leaving the key out keeps the
            // default of 0.002.
            if (value.is_null())
                settings.revenuePerImpression.reset();
            else
                settings.revenuePerImpression = ReadAdNumber(value, sourceName, key, 0.0, 1000.0,
                                                             "a revenue in USD from 0 to 1000, or null");
        } else if (key == "showSeconds") {
            settings.showSeconds =
                static_cast<float>(ReadAdNumber(value, sourceName, key, 0.0, kMaxSeconds, seconds));
        } else {
            // Refusing unknown keys keeps a misspelt setting from silently leaving its default in
            // force.
            FailAdSetting(sourceName, key,
                          "unknown setting (expected appKey, fillRate, latencySeconds, rewardedOutcome, "
                          "revenuePerImpression or showSeconds)");
        }
    }
    return settings;
}

}  // namespace Engine
