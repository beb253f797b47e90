#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// An exclusive lock on a folder for the life of the process (or of this object): two games on one
// data folder would overwrite each other's progress. The kernel drops the lock when the process
// ends, however it ends, so a kill leaves nothing stale behind; no lock file is made.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; on failure the result holds nothing and error says why
    // (another process holds it, or the folder cannot be opened).
    static FolderLock Take(const std::filesystem::path& folder, std::string& error);

    bool Held() const { return m_fd >= 0; }

private:
    explicit FolderLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

}  // namespace Engine
