/*
 * Exercises whole-file reading, atomic writing, moving aside and the clearing of leftover
 * temporaries against a real folder. The fixture gives each test an empty folder named after the
 * process id, and counting its entries shows whether a write left something extra behind. Failures
 * are provoked through the operating system: folder permissions, a file-size limit, a FIFO and
 * looping links. After a failed write the tests look at both the error text and what is left on
 * disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "engine/platform/Files.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("files-test-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, so that the entry
        // counts start from zero.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        // One test takes write permission off the folder; without giving it back, an ordinary user
        // could not delete the entries inside.
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::remove_all(m_folder);
    }
    // Every file in the folder: a failed write must leave no temporary behind.
    std::size_t FileCount() const {
        // Counts direct entries of whatever kind, links and subfolders included, without
        // descending.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    }
    fs::path m_folder;
};

TEST_F(FilesTest, AtomicWriteReplacesTheFileAndReadReturnsItWhole) {
    const fs::path target = m_folder / "data.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
    const std::string text(100000, 'x');
    ASSERT_TRUE(Files::WriteAtomic(target, text));
    const auto read = Files::ReadAll(target);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.text, text);
    // One entry after two writes: the second took the place of the first and no temporary stayed.
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FilesTest, FailedWriteIntoAReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    const fs::path target = m_folder / "data.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
    // Without the write bit no entry can be created or renamed here. The execute bit stays so that
    // the old file can still be opened for the last check.
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    const auto result = Files::WriteAtomic(target, "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
    EXPECT_EQ(Files::ReadAll(target).text, "old");
}

TEST_F(FilesTest, WriteThatFailsHalfwayKeepsTheOldFileAndNoTemporary) {
    // A file-size limit makes the write itself fail after the temporary was made (as a full
    // disk would), which also holds for the superuser.
    const fs::path target = m_folder / "data.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. With it
    // ignored, the write call returns an error that WriteAtomic can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Just the soft limit drops; the hard limit stays as it was, so an unprivileged process may
    // raise the soft one again. With 1000 bytes allowed and 5000 to write, the failure comes
    // partway through.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later because the limit covers the whole process: it is
    // lifted before an expectation can print. No ASSERT may stand between here and the restoring
    // calls, as its early return would leave the limit in place.
    const auto result = Files::WriteAtomic(target, std::string(5000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("cannot write '" + target.string() + "'"), std::string::npos) << result.error;
    EXPECT_EQ(Files::ReadAll(target).text, "old");
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FilesTest, ErrorsNameThePath) {
    const fs::path missing = m_folder / "absent.json";
    const auto read = Files::ReadAll(missing);
    EXPECT_FALSE(read);
    // The flag tells an absent file from one that exists but cannot be read; the folder read below
    // fails with it unset.
    EXPECT_TRUE(read.missing);
    EXPECT_NE(read.error.find(missing.string()), std::string::npos) << read.error;

    const auto folder = Files::ReadAll(m_folder);
    EXPECT_FALSE(folder);
    EXPECT_FALSE(folder.missing);
    EXPECT_NE(folder.error.find("it is a folder"), std::string::npos) << folder.error;

    // Two levels of parent folders are absent. The write reports this instead of creating them,
    // and names the full target path.
    const fs::path noFolder = m_folder / "no" / "such" / "data.json";
    const auto write = Files::WriteAtomic(noFolder, "x");
    EXPECT_FALSE(write);
    EXPECT_NE(write.error.find(noFolder.string()), std::string::npos) << write.error;
}

// Files that are not what a save file should be: each is refused at once, never waited on and
// never replaced.
TEST_F(FilesTest, ANonRegularFileIsNeitherReadNorReplaced) {
    const fs::path fifo = m_folder / "data.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto read = Files::ReadAll(fifo);  // blocked for ever before: a FIFO waits for a writer
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.missing);
    EXPECT_NE(read.error.find("it is a FIFO, not a regular file"), std::string::npos) << read.error;

    const auto write = Files::WriteAtomic(fifo, "new");
    EXPECT_FALSE(write);
    EXPECT_NE(write.error.find("it is a FIFO"), std::string::npos) << write.error;
    // Still a FIFO, and still the sole entry: the refusal came without a rename over it and
    // without a leftover temporary.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(FileCount(), 1u);
    EXPECT_EQ(Files::NotRegularReason(fifo), "it is a FIFO, not a regular file");
    EXPECT_EQ(Files::NotRegularReason(m_folder / "absent.json"), "");
}

TEST_F(FilesTest, AWriteGoesThroughSymbolicLinksAndKeepsThem) {
    fs::create_directories(m_folder / "real");
    const fs::path target = m_folder / "real" / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
    // A relative link to a relative link: each is resolved from its own folder.
    fs::create_symlink("real/save.json", m_folder / "middle.json");
    // Writing to data.json goes through middle.json to real/save.json. Renaming a new file over
    // data.json itself would turn the link into a regular file and leave the real save old, which
    // the checks below would catch.
    fs::create_symlink("middle.json", m_folder / "data.json");

    ASSERT_TRUE(Files::WriteAtomic(m_folder / "data.json", "new"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "data.json"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "middle.json"));
    EXPECT_EQ(Files::ReadAll(target).text, "new");
    EXPECT_EQ(Files::WriteTarget(m_folder / "data.json"), m_folder / "real" / "save.json");

    // A loop of links ends instead of spinning.
    fs::create_symlink("loop-b", m_folder / "loop-a");
    fs::create_symlink("loop-a", m_folder / "loop-b");
    EXPECT_FALSE(Files::WriteAtomic(m_folder / "loop-a", "x"));
}

TEST_F(FilesTest, FilesMovedAsideNeverReplaceEachOther) {
    const fs::path save = m_folder / "data.json";
    // The first file moved aside gets the plain suffix; later ones count up from 2 when the name
    // is taken.
    const char* expected[] = {"data.json.corrupt", "data.json.corrupt-2", "data.json.corrupt-3"};
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        // The text written is the name the file should end up with, so reading the files back
        // after the loop shows that no later move overwrote an earlier one.
        ASSERT_TRUE(Files::WriteAtomic(save, name));
        const auto moved = Files::MoveAside(save, ".corrupt");
        ASSERT_TRUE(moved) << moved.error;
        EXPECT_EQ(moved.moved, m_folder / name);
    }
    for (const char* name : expected) EXPECT_EQ(Files::ReadAll(m_folder / name).text, name);
    EXPECT_FALSE(fs::exists(save));
    // The last round moved the save away, so there is nothing left to move and the call must fail.
    EXPECT_FALSE(Files::MoveAside(save, ".corrupt"));
}

TEST_F(FilesTest, OnlyTheTemporariesOfTheTargetAreRemoved) {
    const fs::path save = m_folder / "data.json";
    ASSERT_TRUE(Files::WriteAtomic(save, "kept"));
    // Two names match: a leading dot, the target's name, ".tmp-" and six characters. The others
    // each miss in one way: another target's name, five characters after the dash, or no leading
    // dot.
    for (const char* name : {".data.json.tmp-a1B2c3", ".data.json.tmp-zzzzzz", ".other.json.tmp-a1B2c3",
                             ".data.json.tmp-short", "data.json.tmp-a1B2c3"})
        ASSERT_TRUE(Files::WriteAtomic(m_folder / name, "x"));
    auto removed = Files::RemoveLeftoverTemporaries(save);
    // Sorted so that the comparison does not depend on the order in which the names were found.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{".data.json.tmp-a1B2c3", ".data.json.tmp-zzzzzz"}));
    // Six files were written, the save and five others; two were removed, so four remain.
    EXPECT_EQ(FileCount(), 4u);
    EXPECT_EQ(Files::ReadAll(save).text, "kept");
}

}  // namespace
