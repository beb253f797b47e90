/*
 * Drives the static log calls and the engine log, then checks where each line ends up: in the
 * engine log, on a logger's label, or both. Most checks compare the label's whole text, so the
 * order of the lines and each line break count. The later tests follow what a logger does with
 * engine exceptions and which of two loggers is the one in use.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/core/logger/Logger.h"
#include "engine/ui/TextLabel.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Core::Logger;

// A logger with an on-screen label, as the debug overlay has it.
Logger& MakeLogger(Testing::TestWorld& world, const std::string& name = "Logger") {
    auto& object = world.Create(name);
    auto& label = object.AddComponent<Engine::TextLabel>();
    auto& logger = object.AddComponent<Logger>();
    logger.logText = &label;
    return logger;
}
const std::string& Screen(const Logger& logger) { return logger.logText->Text(); }

TEST(Logger, WritesTaggedLinesToTheEngineLogWithOrWithoutALogger) {
    Testing::TestWorld world;
    Logger::Log("PlayerData", " Player Data Saved /tmp/data.json");
    Logger::LogWarning("Tag", "careful");
    Logger::LogError("Tag", "broken");
    EXPECT_TRUE(world.Logged("info: [PlayerData]  Player Data Saved /tmp/data.json"));
    EXPECT_TRUE(world.Logged("warning: [Tag] careful"));
    EXPECT_TRUE(world.Logged("error: [Tag] broken"));
}

TEST(Logger, CopiesLinesToTheScreenColouredOnlyWhenAsked) {
    Testing::TestWorld world;
    Logger& logger = MakeLogger(world);
    logger.errorColor = {1, 0, 0, 1};
    // Each channel is written as two hex digits: 0.5 of 255 rounds to 128, which is 80, and 0.25
    // rounds to 64, which is 40. That gives the #0080FF40 expected below.
    logger.warningColor = {0, 0.5f, 1, 0.25f};

    // Colouring is still off here, so this error is copied without tags. Switching it on affects
    // only the lines logged afterwards.
    Logger::LogError("A", "plain");
    logger.enableTextColor = true;
    Logger::LogError("B", "red");
    Logger::LogWarning("C", "blue");
    Logger::Log("D", "info stays plain");

    EXPECT_EQ(Screen(logger),
              "\n[A] plain"
              "\n<color=#FF0000FF>[B] red</color>"
              "\n<color=#0080FF40>[C] blue</color>"
              "\n[D] info stays plain");
}

TEST(Logger, CopiesEngineExceptionsWithoutTheTraceLineBreakAndNothingElse) {
    Testing::TestWorld world;
    Logger& logger = MakeLogger(world);
    // One line break joins message and trace, and the break that ends the trace is dropped. An
    // empty trace therefore still leaves "bang" followed by a break.
    Engine::Log::Get().Exception("boom", "at Frame\n");
    Engine::Log::Get().Exception("bang", "");
    Engine::Log::Get().Error("an engine error is not copied");

    struct Thrower : Engine::Component {
        void OnFrame() override { throw std::runtime_error("hook failed"); }
    };
    // The exception leaves OnFrame, is caught while the frame runs and reaches the logger with a
    // trace naming the component type, the hook and the object.
    world.Create("thrower").AddComponent<Thrower>();
    world.Frames(1);

    EXPECT_EQ(Screen(logger),
              "\nboom\nat Frame"
              "\nbang\n"
              "\nhook failed\nin Thrower.OnFrame of 'thrower'");
}

TEST(Logger, ASecondLoggerIsIgnoredAndADestroyedOneStopsListening) {
    Testing::TestWorld world;
    Logger& first = MakeLogger(world, "first");
    Logger& second = MakeLogger(world, "second");
    EXPECT_TRUE(world.Logged("warning: [Logger] There is more than one Logger in the scene."));
    Engine::Log::Get().Exception("once", "");
    EXPECT_EQ(Screen(first), "\nonce\n");
    EXPECT_EQ(Screen(second), "");

    world.World().Destroy(first.GetSceneObject());
    world.Frames(1);
    Engine::Log::Get().Exception("after", "");  // must not reach the destroyed logger
    // The survivor is found by the next lookup and from then on copies the log.
    EXPECT_EQ(Logger::Instance(), &second);
    Logger::Log("T", "now here");
    EXPECT_EQ(Screen(second), "\n[T] now here");

    // Without a label there is simply no on-screen copy.
    second.logText = nullptr;
    Logger::LogError("T", "only in the engine log");
    EXPECT_TRUE(world.Logged("error: [T] only in the engine log"));
}

}  // namespace
