#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

std::string Reason(int error) { return std::strerror(error); }

std::string Failure(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " '" + path.string() + "': " + Reason(error);
}

// Writes everything, retrying short writes and interruptions.
bool WriteFully(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

Files::ReadResult Files::ReadAll(const std::filesystem::path& path) {
    ReadResult result;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        result.error = "cannot read '" + path.string() + "': it is a folder";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int error = errno;
        result.missing = error == ENOENT;
        result.error = Failure("cannot read", path, error);
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        result.error = "cannot read '" + path.string() + "': read error";
        return result;
    }
    result.text = std::move(text).str();
    return result;
}

Files::WriteResult Files::WriteAtomic(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string temporary = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return {Failure("cannot write", path, errno) + " (creating a temporary file in '" +
                        folder.string() + "')"};

    int error = 0;
    if (!WriteFully(fd, text) || ::fsync(fd) != 0) error = errno;
    // mkstemp makes the file private; saved data is as readable as any other file of the user.
    if (error == 0 && ::fchmod(fd, 0644) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {Failure("cannot write", path, error)};
    }
    // Make the rename itself durable: without this a power cut may bring the old name back.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace Engine
