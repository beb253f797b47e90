#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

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
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::remove_all(m_folder);
    }
    // Every file in the folder: a failed write must leave no temporary behind.
    std::size_t FileCount() const {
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
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FilesTest, FailedWriteIntoAReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    const fs::path target = m_folder / "data.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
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
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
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
    EXPECT_TRUE(read.missing);
    EXPECT_NE(read.error.find(missing.string()), std::string::npos) << read.error;

    const auto folder = Files::ReadAll(m_folder);
    EXPECT_FALSE(folder);
    EXPECT_FALSE(folder.missing);
    EXPECT_NE(folder.error.find("it is a folder"), std::string::npos) << folder.error;

    const fs::path noFolder = m_folder / "no" / "such" / "data.json";
    const auto write = Files::WriteAtomic(noFolder, "x");
    EXPECT_FALSE(write);
    EXPECT_NE(write.error.find(noFolder.string()), std::string::npos) << write.error;
}

}  // namespace
