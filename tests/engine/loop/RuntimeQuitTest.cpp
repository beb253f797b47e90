/*
 * Quits a runtime twice and checks which quit listeners were told, and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "support/TestWorld.h"

namespace {

TEST(RuntimeQuit, ListenersAreToldOnceInOrderAndAnUnsubscribedOneIsNotTold) {
    Testing::TestWorld world;
    Engine::Runtime& runtime = world.Runtime();
    std::vector<std::string> told;
    // Captured by reference, as the first listener is subscribed before this id is known.
    Engine::Notification<>::ListenerId later = 0;
    runtime.Quitting().Subscribe([&] {
        told.push_back("first");
        runtime.Quitting().Unsubscribe(later);  // a listener that tears another one down
    });
    later = runtime.Quitting().Subscribe([&] { told.push_back("later"); });
    runtime.Quitting().Subscribe([&] { told.push_back("last"); });

    EXPECT_FALSE(runtime.HasQuit());
    runtime.Quit();
    runtime.Quit();
    EXPECT_TRUE(runtime.HasQuit());
    // The second Quit adds nothing.
    EXPECT_EQ(told, (std::vector<std::string>{"first", "last"}));
}

}  // namespace
