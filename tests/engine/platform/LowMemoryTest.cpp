/*
 * Checks that low-memory signals raised between frames reach subscribers as one notice when the
 * next frame runs, while a direct Raise() tells them at once.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "engine/platform/LowMemory.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

TEST(LowMemory, ASignalIsDeliveredOnceAtTheNextFrameStart) {
    Testing::TestWorld world;
    int told = 0;
    const auto id = LowMemory::Get().Notice().Subscribe([&] { ++told; });
    ASSERT_TRUE(LowMemory::InstallSignal(SIGUSR1));
    std::raise(SIGUSR1);
    std::raise(SIGUSR1);
    EXPECT_EQ(told, 0);  // never inside the signal handler
    world.Frames(1);
    EXPECT_EQ(told, 1);
    world.Frames(1);
    EXPECT_EQ(told, 1);
    LowMemory::Get().Raise();
    EXPECT_EQ(told, 2);
    // The subscriber refers to the local counter, so it must go before the test returns.
    LowMemory::Get().Notice().Unsubscribe(id);
    std::signal(SIGUSR1, SIG_DFL);
}

}  // namespace
