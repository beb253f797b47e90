/*
 * Carries a record's text to fields or to an error message: Parse labels malformed JSON, and a
 * RecordReader::Fail during the field walk throws a private exception that Guarded turns into a
 * ReadResult.
 */
#include "engine/data/Records.h"

#include <stdexcept>

#include "engine/reflect/JsonText.h"

namespace Engine::Records {

namespace {
// Thrown by the record reader and caught before it leaves Read.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace

void RecordReader::Fail(std::string_view problem) const {
    const std::string where = m_path.ToString();
    throw RecordError("at " + (where.empty() ? std::string("the top") : where) + ": " + std::string(problem));
}

bool Parse(std::string_view text, nlohmann::json& out, std::string& error) {
    if (JsonText::Parse(text, out, error)) return true;
    error = "not JSON: " + error;
    return false;
}

ReadResult Guarded(const std::function<void()>& read) {
    try {
        read();
        return {};
    } catch (const RecordError& e) {
        // Only RecordError becomes a message; an exception of another type passes through to the
        // caller.
        return {e.what()};
    }
}

}  // namespace Engine::Records
