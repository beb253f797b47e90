#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/reflect/FieldKinds.h"
#include "engine/reflect/FieldReader.h"
#include "engine/reflect/FieldTableOf.h"
#include "engine/reflect/JsonFieldReader.h"

// Records: saved player data and remote tuning, as JSON. Writing is compact, with keys in
// declaration order, enumerations as integers, colours as {r, g, b, a} and vectors as
// {x, y, z}. Reading is lenient: unknown keys are ignored and missing keys keep the record's
// current values. References (handles, templates) belong to content and are never written.
namespace Engine::Records {

// The outcome of a read: empty when the text was read, else what went wrong and where.
struct ReadResult {
    std::string error;
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    const Reflect::FieldOps& ops = Reflect::OpsOf<T>();
    return ops.write(ops, &value);
}

template <class T>
std::string Write(const T& record) {
    return ToJson(record).dump();
}

// The lenient reading context: references are content's business and are skipped.
class RecordReader final : public FieldReader {
public:
    RecordReader() : FieldReader(false) {}
    [[noreturn]] void Fail(std::string_view problem) const override;
    void ReadHandle(const nlohmann::json&, HandleBase&, const Reflect::HandleTarget&) override {}
    void ReadTemplate(const nlohmann::json&, TemplateRef&) override {}
};

// Parses the text; false (with the reason in error) when it is not JSON.
bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
// Runs a read, turning its failure into a message.
ReadResult Guarded(const std::function<void()>& read);

// Reads the text into record. On an error nothing throws: the result says what was wrong and
// where, and record may be partly read (callers start again from a fresh record).
template <class T>
ReadResult Read(std::string_view text, T& record) {
    nlohmann::json json;
    std::string error;
    if (!Parse(text, json, error)) return {error};
    return Guarded([&] {
        RecordReader reader;
        JsonRead::ReadValue(json, record, reader);
    });
}

}  // namespace Engine::Records
