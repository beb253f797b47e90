#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

// Where the local analytics and attribution adapters put their reports, one JSON object each.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void Write(const nlohmann::ordered_json& event) = 0;
};

}  // namespace Engine
