#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

    // Reads a regular file; a folder, a FIFO or a device is refused without waiting on it.
    static ReadResult ReadAll(const std::filesystem::path& path);
    // Writes a temporary file beside the target, flushes it to disk and renames it over the
    // target, so that a crash or a failed write never leaves a half-written file: readers see
    // the old contents or the new, never a mix. A symbolic link is written through (the file it
    // names is replaced and the link stays); a target that is not a regular file is refused.
    static WriteResult WriteAtomic(const std::filesystem::path& path, std::string_view text);
    // Removes the temporaries a WriteAtomic of path left when the process was killed mid-write,
    // and answers their names. Only safe while no other process writes path.
    static std::vector<std::string> RemoveLeftoverTemporaries(const std::filesystem::path& path);

    struct MoveResult {
        std::filesystem::path moved;  // where the file is now
        std::string error;            // empty on success
        explicit operator bool() const { return error.empty(); }
    };
    // Renames path to path + suffix, or, when that name is taken, to path + suffix + "-2", "-3",
    // and so on: a file set aside never replaces one set aside before.
    static MoveResult MoveAside(const std::filesystem::path& path, const std::string& suffix);
    // Why path, or what its links name, is not a regular file ("it is a FIFO, ..."); empty
    // when it is one or does not exist.
    static std::string NotRegularReason(const std::filesystem::path& path);
    // Where a write of path lands: path itself, or the file its chain of links names.
    static std::filesystem::path WriteTarget(const std::filesystem::path& path);
};

}  // namespace Engine
