/*
 * Turns app events into JSON reports for the sink, dropping them while collection is off. The
 * dependency check answers within the call, so its callback has run before it returns.
 */
#include "engine/sdk/JsonAppAnalytics.h"

namespace Engine {

void JsonAppAnalytics::CheckAndFixDependencies(std::function<void(const std::string& status)> onDone) {
    onDone(StatusAvailable);
}

void JsonAppAnalytics::LogEvent(const std::string& name) {
    if (!m_collecting) return;
    m_sink->Write({{"service", "app"}, {"event", name}});
}

void JsonAppAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!m_collecting) return;
    // Starts as an object so that an empty parameter list is written as {} and not as null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters)
        std::visit([&values, &parameter](const auto& v) { values[parameter.name] = v; }, parameter.value);
    m_sink->Write({{"service", "app"}, {"event", name}, {"parameters", values}});
}

}  // namespace Engine
