#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// The app-analytics service: named events, with or without parameters, after a dependency
// check and with a collection switch.
class AppAnalytics {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    // The service's standard parameter names for ad revenue.
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";
    // The status a usable service reports from its dependency check.
    static constexpr const char* StatusAvailable = "available";

    virtual ~AppAnalytics() = default;

    virtual std::string ServiceName() const = 0;
    // The answer may arrive later and on another thread: it must touch no game state.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> onDone) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace Engine
