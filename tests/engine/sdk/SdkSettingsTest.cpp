/*
 * Checks how the SDK settings are read from JSON: absent keys keep their defaults, present ones
 * are converted to their types, and bad ones are refused with an exception that names the settings
 * file and the path of the key.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/sdk/SdkSettings.h"

namespace {

TEST(SdkSettings, ReadsEveryKeyAndKeepsDefaultsForAbsentOnes) {
    // An empty object is valid. The two remote sources then stay unset, while the analytics file
    // has a default name.
    const auto defaults = Engine::SdkSettings::FromJson(nlohmann::json::object(), "settings.json", "/base");
    EXPECT_FALSE(defaults.remoteConfigFile);
    EXPECT_FALSE(defaults.remoteConfigUrl);
    EXPECT_EQ(defaults.analyticsFile, "analytics.jsonl");

    const auto settings = Engine::SdkSettings::FromJson(
        nlohmann::json::parse(R"({"remoteConfigFile": "remote.json", "remoteConfigUrl": "http://127.0.0.1:8080/c",
                                  "remoteConfigTimeoutSeconds": 1.5, "analyticsFile": "events.jsonl"})"),
        "settings.json", "/base");
    // The relative path is resolved against the base folder passed to FromJson, whereas the
    // analytics file name below stays as written.
    EXPECT_EQ(settings.remoteConfigFile, std::filesystem::path("/base/remote.json"));
    EXPECT_EQ(settings.remoteConfigUrl, "http://127.0.0.1:8080/c");
    // Seconds may be fractional and become milliseconds: 1.5 s gives 1500 ms.
    EXPECT_EQ(settings.remoteConfigTimeout, std::chrono::milliseconds(1500));
    EXPECT_EQ(settings.analyticsFile, "events.jsonl");
}

TEST(SdkSettings, BadValuesNameTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Number text in quotes is not converted, and a timeout of zero is refused like one of the
    // wrong type. A misspelled key is an error too, so a typing mistake cannot silently leave a
    // default in place.
    const Case cases[] = {
        {R"({"remoteConfigTimeoutSeconds": "3"})", "settings.json: /sdk/remoteConfigTimeoutSeconds: expected a positive number"},
        {R"({"remoteConfigTimeoutSeconds": 0})", "settings.json: /sdk/remoteConfigTimeoutSeconds: expected a positive number"},
        {R"({"remoteConfigUrl": ""})", "settings.json: /sdk/remoteConfigUrl: expected a non-empty string"},
        {R"({"analyticFile": "x"})", "settings.json: /sdk/analyticFile: unknown setting"},
        {R"([])", "settings.json: /sdk: expected an object"},
    };
    for (const auto& c : cases) {
        try {
            Engine::SdkSettings::FromJson(nlohmann::json::parse(c.json), "settings.json", "/base");
            // Runs only if the bad value was accepted. The loop then goes on, so one run reports
            // each failing case.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
