/*
 * Checks the two ways a singleton component becomes the instance: by registering itself on
 * creation, or by being found in a scene search when Instance is called. Exists reports only what
 * is already known and never starts a search.
 */
#include <gtest/gtest.h>

#include "game/core/singleton/SingletonComponent.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Core::Utilities::SingletonComponent;

struct Registered : SingletonComponent<Registered> {};
// Replaces the creation hook without calling the base, so only the lookup finds it.
struct Searched : SingletonComponent<Searched> {
    void OnCreated() override {}
};

TEST(SingletonComponent, FirstRegisteredWinsAndTheDuplicateStaysAlive) {
    Testing::TestWorld world;
    auto& first = world.Create("first").AddComponent<Registered>();
    auto& second = world.Create("second").AddComponent<Registered>();
    world.Frames(1);

    EXPECT_EQ(Registered::Instance(), &first);
    EXPECT_TRUE(world.Logged(
        "warning: [SingletonComponent] Instance already set for type (anonymous namespace)::Registered"));
    EXPECT_TRUE(second.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(second.Enabled());
}

TEST(SingletonComponent, LookupSearchesOnlyWhenAskedAndAgainAfterTheInstanceDies) {
    Testing::TestWorld world;
    auto& a = world.Create("a").AddComponent<Searched>();
    EXPECT_FALSE(Searched::Exists());  // in the scene, but nothing registered or looked it up
    EXPECT_EQ(Searched::Instance(), &a);
    EXPECT_TRUE(Searched::Exists());

    // While the first instance lives, the second one changes nothing. Once the first is destroyed
    // Exists reads false, although b is in the scene, until Instance searches again.
    auto& b = world.Create("b").AddComponent<Searched>();
    world.World().Destroy(a.GetSceneObject());
    world.Frames(1);
    EXPECT_FALSE(Searched::Exists());
    EXPECT_EQ(Searched::Instance(), &b);
}

TEST(SingletonComponent, NoInstanceLoadedReadsNull) {
    Testing::TestWorld world;
    auto& inactive = world.Create("inactive");
    inactive.AddComponent<Searched>();
    // The component exists, but its object is inactive, and the search passes over it and gives
    // null.
    inactive.SetActive(false);
    EXPECT_EQ(Searched::Instance(), nullptr);
}

}  // namespace
