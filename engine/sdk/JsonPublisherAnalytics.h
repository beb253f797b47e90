/*
 * Declares publisher analytics that turn each call into one report and one write to the sink, made
 * before the call returns. Nothing is carried from one call to the next.
 */
#pragma once

#include <memory>

#include "engine/sdk/EventSink.h"
#include "engine/sdk/PublisherAnalytics.h"

namespace Engine {

// The publisher's analytics as JSON reports: {"service":"publisher","event":kind,...} where kind
// is "level_started", "level_completed", "level_failed", "custom" or "currency_transaction".
class JsonPublisherAnalytics final : public PublisherAnalytics {
public:
    explicit JsonPublisherAnalytics(std::shared_ptr<EventSink> sink) : m_sink(std::move(sink)) {}

    void LevelStarted(std::int32_t level, const std::optional<ParameterSet>& parameters) override;
    void LevelCompleted(std::int32_t level, const std::optional<ParameterSet>& parameters) override;
    void LevelFailed(std::int32_t level, const std::optional<ParameterSet>& parameters) override;
    void CustomEvent(const std::string& type, std::int32_t level,
                     const std::optional<ParameterSet>& parameters) override;
    // Takes no parameter set, unlike the other events; its extra facts are fixed members of the
    // report.
    void CurrencyTransaction(const std::string& type, std::int32_t level, std::int64_t amount,
                             std::int64_t finalAmount, const std::optional<std::string>& source) override;

private:
    // Common body of the three level events; kind becomes the report's "event" value.
    void WriteLevel(const char* kind, std::int32_t level, const std::optional<ParameterSet>& parameters);

    // Shared ownership, because one sink can serve several analytics services.
    std::shared_ptr<EventSink> m_sink;
};

}  // namespace Engine
