/*
 * These tests open engine windows with and without a display and check what the caller gets: an
 * exception from the window itself, an exit code from a windowed run. The display is hidden by
 * changing the process environment, so the guard object has to exist before the window is tried
 * and puts the variables back when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/window/Window.h"
#include "engine/window/WindowedRun.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"
#include "support/VirtualDisplay.h"

namespace {

// Hides the display from SDL for one test.
class WithoutDisplay {
public:
    WithoutDisplay() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            // Only variables that were set are saved, so one that was missing before stays missing
            // afterwards. The value is copied into a string before unsetenv removes it.
            if (const char* value = std::getenv(name)) m_saved.emplace_back(name, value);
            ::unsetenv(name);
        }
    }
    ~WithoutDisplay() {
        // The last argument tells setenv to overwrite a value that is already there.
        for (const auto& [name, value] : m_saved) ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST(WindowTest, WithoutADisplayTheErrorSaysToRunHeadless) {
    WithoutDisplay hidden;
    Testing::DriverAllocations driver;
    try {
        Engine::Window window(Engine::WindowOptions{});
        FAIL() << "a window opened without a display";
    } catch (const Engine::WindowError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
        EXPECT_NE(message.find("DISPLAY"), std::string::npos) << message;
    }
}

TEST(WindowTest, AWindowedRunWithoutADisplayFailsWithoutAScreenshot) {
    WithoutDisplay hidden;
    Testing::DriverAllocations driver;
    Testing::TestWorld world;
    Testing::TempFolder folder;
    Engine::WindowedRunOptions options;
    options.frames = 3;
    options.screenshot = folder / "shot.png";
    // The run turns the missing display into exit code 1 instead of letting the exception out.
    EXPECT_EQ(Engine::RunWindowed(world.Runtime(), options), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
    EXPECT_EQ(world.Runtime().GetInput().ScreenSize(), glm::ivec2(1080, 1920)) << "the run is left as it was";
}

TEST(WindowTest, AWindowedRunWritesItsScreenshotAfterItsFrames) {
    if (!Testing::VirtualDisplay::Shared().Available())
        GTEST_SKIP() << "no display for a window: " << Testing::VirtualDisplay::Shared().Problem();
    Testing::DriverAllocations driver;
    Testing::TestWorld world;
    Testing::TempFolder folder;
    Engine::WindowedRunOptions options;
    options.frontEnd.audio = false;
    // A size unlike the default shows that the option reaches both the screenshot and the log
    // line.
    options.frontEnd.frameSize = glm::ivec2(90, 160);
    options.frames = 3;
    options.screenshot = folder / "shot.png";
    EXPECT_EQ(Engine::RunWindowed(world.Runtime(), options), 0);
    const Engine::PixelImage shot = Engine::PixelImage::ReadFile(folder / "shot.png");
    EXPECT_EQ(shot.width, 90);
    EXPECT_EQ(shot.height, 160);
    EXPECT_TRUE(world.Logged("window: 3 frames of 90x160"));
}

}  // namespace
