#pragma once

#include <memory>

#include "engine/sdk/AppAnalytics.h"
#include "engine/sdk/EventSink.h"

namespace Engine {

// The app-analytics service as JSON reports: {"service":"app","event":name[,"parameters":{...}]}.
// Its dependencies are always available; while collection is off, events are not reported.
class JsonAppAnalytics final : public AppAnalytics {
public:
    explicit JsonAppAnalytics(std::shared_ptr<EventSink> sink) : m_sink(std::move(sink)) {}

    std::string ServiceName() const override { return "local app analytics"; }
    void CheckAndFixDependencies(std::function<void(const std::string& status)> onDone) override;
    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    std::shared_ptr<EventSink> m_sink;
    bool m_collecting = true;
};

}  // namespace Engine
