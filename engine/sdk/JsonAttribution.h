/*
 * Forwards each tracked token to the event sink as one JSON report and keeps no other state.
 */
#pragma once

#include <memory>

#include "engine/sdk/Attribution.h"
#include "engine/sdk/EventSink.h"

namespace Engine {

// The attribution service as JSON reports: {"service":"attribution","token":token}.
class JsonAttribution final : public Attribution {
public:
    // The sink must not be null: TrackEvent uses it unchecked.
    explicit JsonAttribution(std::shared_ptr<EventSink> sink) : m_sink(std::move(sink)) {}

    void TrackEvent(const std::string& token) override {
        m_sink->Write({{"service", "attribution"}, {"token", token}});
    }

private:
    std::shared_ptr<EventSink> m_sink;
};

}  // namespace Engine
