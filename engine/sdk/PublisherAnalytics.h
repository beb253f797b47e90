#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/sdk/ParameterSet.h"

namespace Engine {

// The publisher's analytics: level progress, custom events and currency transactions.
// Levels are one-based level numbers; a report may carry no parameter set at all.
class PublisherAnalytics {
public:
    virtual ~PublisherAnalytics() = default;

    virtual void LevelStarted(std::int32_t level, const std::optional<ParameterSet>& parameters) = 0;
    virtual void LevelCompleted(std::int32_t level, const std::optional<ParameterSet>& parameters) = 0;
    virtual void LevelFailed(std::int32_t level, const std::optional<ParameterSet>& parameters) = 0;
    virtual void CustomEvent(const std::string& type, std::int32_t level,
                             const std::optional<ParameterSet>& parameters) = 0;
    // source is absent for movements with no named origin (idle income).
    virtual void CurrencyTransaction(const std::string& type, std::int32_t level, std::int64_t amount,
                                     std::int64_t finalAmount, const std::optional<std::string>& source) = 0;
};

}  // namespace Engine
