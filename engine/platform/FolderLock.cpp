/*
 * Holds an exclusive flock on a folder through an open descriptor, and closing that descriptor
 * releases it. Take returns the owner of the descriptor, or fills in the error and returns an
 * empty lock.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace Engine {

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

// The source is left with -1, so that only one object closes the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FolderLock FolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    // flock works on the folder itself, so a read-only folder can be locked too.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the folder '" + folder.string() + "': " + std::strerror(errno);
        return {};
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        error = errno == EWOULDBLOCK ? "the folder '" + folder.string() + "' is in use by another game"
                                     : "cannot lock the folder '" + folder.string() + "': " + std::strerror(errno);
        ::close(fd);
        return {};
    }
    return FolderLock(fd);
}

}  // namespace Engine
