/*
 * Checks where the data folder ends up and when it comes into being. The default path is worked
 * out from XDG_DATA_HOME and HOME, so the tests swap those variables through a scoped guard and
 * read the result. The other tests work in the system's temporary folder, under names holding the
 * process id, and ask for a path first because that request is what creates the folder on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/DataFolder.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        // The old value is copied into a string before the variable changes, since setenv may
        // invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Kept as a bare pointer, so the name must outlive the guard; the callers pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataFolder, DefaultFollowsXdgThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string home;
        fs::path expected;
    };
    const std::vector<Case> cases{
        {"/xdg/data", "/home/u", "/xdg/data/game"},
        {std::nullopt, "/home/u", "/home/u/.local/share/game"},
        {"", "/home/u", "/home/u/.local/share/game"},
        {"relative/data", "/home/u", "/home/u/.local/share/game"},  // relative values are invalid
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::DefaultFor("game"), c.expected) << (c.xdg ? *c.xdg : "(unset)");
    }
}

TEST(DataFolder, IsCreatedOnFirstUseAndTheOverrideWins) {
    const fs::path base = fs::temp_directory_path() / ("datafolder-test-" + std::to_string(::getpid()));
    fs::remove_all(base);
    ScopedEnv xdg("XDG_DATA_HOME", base.string());
    DataFolder folder;
    folder.SetAppName("game");
    // Naming the application touches nothing on disk; the folder appears with the Path() call
    // below.
    EXPECT_FALSE(fs::exists(base / "game"));
    EXPECT_EQ(folder.Path(), base / "game");
    EXPECT_TRUE(fs::is_directory(base / "game"));

    folder.SetOverride(base / "custom");
    EXPECT_EQ(folder.File("data.json"), base / "custom" / "data.json");
    EXPECT_TRUE(fs::is_directory(base / "custom"));
    fs::remove_all(base);
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsLoggedByName) {
    Testing::TestWorld world;  // collects the log
    const fs::path base = fs::temp_directory_path() / ("datafolder-file-" + std::to_string(::getpid()));
    { std::ofstream(base) << "a file in the way"; }
    DataFolder folder;
    folder.SetOverride(base / "data");
    // The parent is a regular file, so no directory can be made under it, yet the path is still
    // returned and the failure shows in the log.
    EXPECT_EQ(folder.Path(), base / "data");
    EXPECT_TRUE(world.Logged("cannot create the data folder '" + (base / "data").string() + "'"));
    fs::remove(base);
}

}  // namespace
