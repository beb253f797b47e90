#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file reads and writes. Failures come back as results whose message names the path and
// the reason; nothing here throws.
class Files {
public:
    struct ReadResult {
        std::string text;
        std::string error;  // empty on success
        bool missing = false;  // the file does not exist (a first run, not a fault)
        explicit operator bool() const { return error.empty(); }
    };
    struct WriteResult {
        std::string error;  // empty on success
        explicit operator bool() const { return error.empty(); }
    };

    static ReadResult ReadAll(const std::filesystem::path& path);
    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target, so that a crash or a failed write never leaves a half-written file: readers see
    // the old contents or the new, never a mix.
    static WriteResult WriteAtomic(const std::filesystem::path& path, std::string_view text);
};

}  // namespace Engine
