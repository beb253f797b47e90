#include "engine/data/Records.h"

#include <stdexcept>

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
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        error = std::string("not JSON: ") + e.what();
        return false;
    }
}

ReadResult Guarded(const std::function<void()>& read) {
    try {
        read();
        return {};
    } catch (const RecordError& e) {
        return {e.what()};
    }
}

}  // namespace Engine::Records
