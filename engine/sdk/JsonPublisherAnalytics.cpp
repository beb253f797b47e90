/*
 * Builds the publisher's reports and hands them to the sink. Each report starts from the same two
 * members and then gains its own fields, with parameters last where the event takes them. The
 * three level events differ only in their kind and share one writer. The JSON type keeps insertion
 * order, so the order of the assignments is the order of members in the report.
 */
#include "engine/sdk/JsonPublisherAnalytics.h"

namespace Engine {

namespace {

nlohmann::ordered_json Report(const char* kind) {
    return nlohmann::ordered_json{{"service", "publisher"}, {"event", kind}};
}

// No set leaves the member out, while a set without entries gives "parameters":{}, so a reader can
// tell the two apart.
void AddParameters(nlohmann::ordered_json& report, const std::optional<ParameterSet>& parameters) {
    if (!parameters) return;
    // The reference points into the report itself. Adding another member to the report while it is
    // in use could move the members and leave it dangling.
    auto& object = report["parameters"] = nlohmann::ordered_json::object();
    // The key by name, not as a captured binding: clang before 16 cannot capture bindings.
    for (const auto& entry : parameters->Entries()) {
        const auto& key = entry.first;
        std::visit([&object, &key](const auto& v) { object[key] = v; }, entry.second);
    }
}

}  // namespace

void JsonPublisherAnalytics::WriteLevel(const char* kind, std::int32_t level,
                                        const std::optional<ParameterSet>& parameters) {
    auto report = Report(kind);
    report["level"] = level;
    AddParameters(report, parameters);
    m_sink->Write(report);
}

void JsonPublisherAnalytics::LevelStarted(std::int32_t level, const std::optional<ParameterSet>& parameters) {
    WriteLevel("level_started", level, parameters);
}

void JsonPublisherAnalytics::LevelCompleted(std::int32_t level, const std::optional<ParameterSet>& parameters) {
    WriteLevel("level_completed", level, parameters);
}

void JsonPublisherAnalytics::LevelFailed(std::int32_t level, const std::optional<ParameterSet>& parameters) {
    WriteLevel("level_failed", level, parameters);
}

void JsonPublisherAnalytics::CustomEvent(const std::string& type, std::int32_t level,
                                         const std::optional<ParameterSet>& parameters) {
    auto report = Report("custom");
    report["type"] = type;
    report["level"] = level;
    AddParameters(report, parameters);
    m_sink->Write(report);
}

void JsonPublisherAnalytics::CurrencyTransaction(const std::string& type, std::int32_t level, std::int64_t amount,
                                                 std::int64_t finalAmount, const std::optional<std::string>& source) {
    auto report = Report("currency_transaction");
    report["type"] = type;
    report["level"] = level;
    report["amount"] = amount;
    report["final_amount"] = finalAmount;
    // An absent source is written as null, not left out, so each transaction carries the same
    // members.
    report["source"] = source ? nlohmann::ordered_json(*source) : nlohmann::ordered_json(nullptr);
    m_sink->Write(report);
}

}  // namespace Engine
