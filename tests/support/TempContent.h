#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace Testing {

// A content folder of its own for one test, written from inline JSON and removed afterwards.
class TempContent {
public:
    TempContent() {
        static std::atomic<int> counter{0};
        m_root = std::filesystem::temp_directory_path() /
                 ("mr_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
    }
    ~TempContent() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& Root() const { return m_root; }

    // Writes text to a file under the root ("scenes/Level.json"), making folders as needed.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        const auto path = m_root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::filesystem::path m_root;
};

}  // namespace Testing
