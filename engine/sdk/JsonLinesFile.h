#pragma once

#include <filesystem>
#include <fstream>

#include "engine/sdk/EventSink.h"

namespace Engine {

// Appends each report as one compact JSON line to a file, flushed at once so that a crash loses
// nothing already reported. Earlier runs' lines stay.
class JsonLinesFile final : public EventSink {
public:
    explicit JsonLinesFile(std::filesystem::path path);

    void Write(const nlohmann::ordered_json& event) override;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::ofstream m_stream;
    bool m_failureLogged = false;
};

}  // namespace Engine
