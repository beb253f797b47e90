#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using namespace Engine;

TEST(Routine, Smoke) {
    Testing::TestWorld world;
    struct C : Component {};
    auto& c = world.Create("a").AddComponent<C>();
    int steps = 0;
    c.StartRoutine([](int& s) -> Routine { ++s; co_await NextFrame{}; ++s; }(steps));
    EXPECT_EQ(steps, 1);
    world.Frames(1);
    EXPECT_EQ(steps, 2);
}

}  // namespace
