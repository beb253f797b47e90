/*
 * Reads whole files and replaces them through a temporary file and a rename, with POSIX calls
 * whose errno becomes the message in the result. Writing and clean-up both resolve links first and
 * build the temporary's name from the same prefix, which is how leftovers of a killed write are
 * found again. Moving a file aside works on the path as given, without following links.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
        // A short write moves on by what was taken: 4 of 10 bytes written leaves 6 for the next
        // turn.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// What a path names, for refusals: only regular files are read or replaced.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    return "it is not a regular file";
}

constexpr const char* kTemporaryMark = ".tmp-";
// Clean-up matches on this length too, so it must equal the number of X characters handed to
// mkstemp.
constexpr std::size_t kTemporaryRandom = 6;  // mkstemp's XXXXXX

std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + kTemporaryMark;
}

// A bare file name has no parent, so "." stands in for the empty path, which could not be opened
// as a folder.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

}  // namespace

Files::ReadResult Files::ReadAll(const std::filesystem::path& path) {
    ReadResult result;
    // Non-blocking, so that opening a FIFO does not wait for a writer; the type check follows.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        result.missing = error == ENOENT;
        result.error = Failure("cannot read", path, error);
        return result;
    }
    // Checked on the open descriptor rather than the path, so the file examined is the one read
    // even if the name changes hands meanwhile.
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.error = Failure("cannot read", path, errno);
    } else if (!S_ISREG(status.st_mode)) {
        result.error = "cannot read '" + path.string() + "': " + KindOf(status.st_mode);
    }
    if (!result.error.empty()) {
        ::close(fd);
        return result;
    }
    char buffer[65536];
    // Reads until end of file instead of trusting the size from fstat, so a file that grows or
    // shrinks meanwhile is still handled.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = Failure("cannot read", path, errno);
            // Drops the part already read, so that a failed read cannot pass for a shorter file.
            result.text.clear();
            break;
        }
        if (got == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return result;
}

std::filesystem::path Files::WriteTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    // Bounded like the kernel's own resolution, so that a loop of links ends.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error)) break;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) break;
        // A relative link counts from the folder holding the link: /a/save naming ../b/save gives
        // /a/../b/save.
        target = next.is_absolute() ? next : FolderOf(target) / next;
    }
    return target;
}

std::string Files::NotRegularReason(const std::filesystem::path& path) {
    struct stat status {};
    // stat follows links. When it fails, for whatever reason, the answer is empty just as for a
    // regular file.
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    return KindOf(status.st_mode);
}

Files::WriteResult Files::WriteAtomic(const std::filesystem::path& path, std::string_view text) {
    // The real target is needed before anything is created: renaming over a link would replace the
    // link, and rename works only within one file system, so the temporary must sit in the
    // target's own folder.
    const std::filesystem::path target = WriteTarget(path);
    std::error_code linkError;
    // Still a link after the bounded walk means that the chain never reached a file.
    if (std::filesystem::is_symlink(target, linkError))
        return {"cannot write '" + path.string() + "': its symbolic links do not end (a loop?)"};
    if (const std::string kind = NotRegularReason(target); !kind.empty())
        return {"cannot write '" + path.string() + "': " + kind + "; it is left as it is"};
    const std::filesystem::path folder = FolderOf(target);
    // For /data/save.json this is /data/.save.json.tmp-XXXXXX; mkstemp overwrites the X characters
    // in place, so the string then holds the actual name.
    std::string temporary = (folder / (TemporaryPrefix(target) + std::string(kTemporaryRandom, 'X'))).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return {Failure("cannot write", path, errno) + " (creating a temporary file in '" +
                        folder.string() + "')"};

    // Keeps the first failure, which skips the later steps except the close. The data is flushed
    // before the rename, so that the target's name never points at contents not yet on disk.
    int error = 0;
    if (!WriteFully(fd, text) || ::fsync(fd) != 0) error = errno;
    // mkstemp makes the file private; saved data is as readable as any other file of the user.
    if (error == 0 && ::fchmod(fd, 0644) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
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

std::vector<std::string> Files::RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path target = WriteTarget(path);
    const std::string prefix = TemporaryPrefix(target);
    std::vector<std::string> removed;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(target), error)) {
        const std::string name = entry.path().filename().string();
        // For save.json the prefix has 15 characters, so only names of exactly 21 that start with
        // it match.
        if (name.size() != prefix.size() + kTemporaryRandom || !name.starts_with(prefix)) continue;
        if (!entry.is_regular_file(error)) continue;
        if (std::filesystem::remove(entry.path(), error)) removed.push_back(name);
    }
    return removed;
}

Files::MoveResult Files::MoveAside(const std::filesystem::path& path, const std::string& suffix) {
    // With suffix ".bad", save.json becomes save.json.bad, then save.json.bad-2 if that is taken.
    for (int number = 1;; ++number) {
        std::filesystem::path aside = path;
        aside += suffix;
        if (number > 1) aside += "-" + std::to_string(number);
        // RENAME_NOREPLACE: the check for a free name and the rename are one step.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return {aside, {}};
        // Only a taken name leads to another try; other errors end the search at once, as does a
        // taken name at number 100000.
        if (errno != EEXIST || number >= 100000)
            return {{}, Failure("cannot move aside", path, errno) + " (as '" + aside.string() + "')"};
    }
}

}  // namespace Engine
