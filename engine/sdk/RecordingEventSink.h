#pragma once

#include <vector>

#include "engine/sdk/EventSink.h"

namespace Engine {

// Keeps every report in memory, in order: the tests' view of what the game reported, in the
// same form the analytics file holds.
class RecordingEventSink final : public EventSink {
public:
    void Write(const nlohmann::ordered_json& event) override { m_events.push_back(event); }

    const std::vector<nlohmann::ordered_json>& Events() const { return m_events; }
    void Clear() { m_events.clear(); }

private:
    std::vector<nlohmann::ordered_json> m_events;
};

}  // namespace Engine
