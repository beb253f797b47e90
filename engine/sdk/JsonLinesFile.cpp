#include "engine/sdk/JsonLinesFile.h"

#include "engine/platform/Log.h"

namespace Engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : m_path(std::move(path)) {
    std::error_code ignored;
    if (m_path.has_parent_path()) std::filesystem::create_directories(m_path.parent_path(), ignored);
    m_stream.open(m_path, std::ios::binary | std::ios::app);
}

void JsonLinesFile::Write(const nlohmann::ordered_json& event) {
    m_stream << event.dump() << '\n';
    m_stream.flush();
    if (m_stream || m_failureLogged) return;
    // Said once: a full disk or a read-only folder would otherwise repeat it every report.
    m_failureLogged = true;
    Log::Get().Error("Analytics file " + m_path.string() + " cannot be written; reports are dropped");
}

}  // namespace Engine
