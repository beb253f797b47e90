/*
 * Tests the shared helpers: short number texts, percentages, delayed calls, shuffling and copies
 * of data assets. The number tests are plain tables, while the others need a runtime or a test
 * world because they depend on frames, the random generator or the log. The asset types near the
 * end exist so that copying can be tried through a base reference, with an unregistered kind and
 * with no source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/data/DataAsset.h"
#include "engine/reflect/Registration.h"
#include "game/core/data/PrettyValue.h"
#include "game/core/utilities/Utilities.h"
#include "support/TestWorld.h"

namespace {

namespace Utilities = Tarnel::Core::Utilities;
using Tarnel::Core::Data::PrettyValue;

TEST(ShortNumber, WholeNumbers) {
    struct Case {
        std::int64_t number;
        const char* text;
    };
    // The suffix is chosen before rounding to one decimal: 999999 is 999.999 thousands, which
    // rounds to 1000 and keeps its K. 1250 gives 1.25 and rounds up to 1.3K. Negative numbers are
    // not shortened.
    const std::vector<Case> cases{
        {0, "0"},          {999, "999"},           {1000, "1K"},          {1500, "1.5K"},
        {1250, "1.3K"},    {1234567, "1.2M"},      {999999, "1000K"},     {2000000000, "2B"},
        {-2500, "-2500"},  {3'000'000'000'000, "3T"}, {7'500'000'000'000'000, "7.5Q"},
        // Past the suffix table the last suffix is kept instead of failing.
        {2'000'000'000'000'000'000, "2000Q"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utilities::GetPrettyValue(c.number), c.text) << c.number;
}

TEST(ShortNumber, FloatsDropDecimalsWithoutASuffix) {
    struct Case {
        float number;
        const char* text;
    };
    // Below 1000 the decimals are rounded away and a result of zero becomes an empty text, unlike
    // the whole number 0. 999.6 rounds to 1000 but gets no suffix, since it was below 1000 before
    // rounding.
    const std::vector<Case> cases{
        {12.4f, "12"}, {0.0f, ""}, {2500.0f, "2.5K"}, {999.6f, "1000"}, {0.0001f, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utilities::GetPrettyValue(c.number), c.text) << c.number;
}

TEST(ShortNumber, PrettyValueSplitsNumberAndSuffix) {
    struct Case {
        std::int64_t number;
        float value;
        const char* prefix;
    };
    // Number() holds the rounded value, not the exact quotient: 1234567 gives 1.2 and M. Numbers
    // that are not shortened keep their full value and an empty prefix.
    const std::vector<Case> cases{{999, 999.0f, ""}, {-5000, -5000.0f, ""}, {1500, 1.5f, "K"}, {1234567, 1.2f, "M"}};
    for (const Case& c : cases) {
        PrettyValue pretty(c.number);
        EXPECT_FLOAT_EQ(pretty.Number(), c.value) << c.number;
        EXPECT_EQ(pretty.Prefix(), c.prefix) << c.number;
        EXPECT_EQ(pretty.Text(), Utilities::GetPrettyValue(c.number));
    }
}

TEST(Percent, IsUnguardedAgainstAZeroTotal) {
    EXPECT_FLOAT_EQ(Utilities::GetPercent(1, 4), 25.0f);
    // The division is done in floating point, so a zero total gives infinity, or NaN for 0 of 0,
    // and does not stop the program. A caller that shows the result has to rule out a zero total
    // first.
    EXPECT_TRUE(std::isinf(Utilities::GetPercent(1, 0)));
    EXPECT_TRUE(std::isnan(Utilities::GetPercent(0, 0)));
}

TEST(DelayedCall, RunsNoSoonerThanTheNextFrameOnItsOwnObject) {
    Testing::TestWorld world;
    int calls = 0;
    Utilities::DelayedCall(0.0f, [&] { ++calls; });
    // Even a delay of zero does not run the function inside the call itself; it waits on an object
    // of its own until a frame passes.
    EXPECT_EQ(calls, 0);
    EXPECT_NE(world.World().FindByName("Delayed Call_routine"), nullptr);
    world.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.World().FindByName("Delayed Call_routine"), nullptr);  // destroyed after the call
    world.Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST(DelayedCall, WaitsGameTimeInOrderAndOutlivesItsCaller) {
    Testing::TestWorld world;  // 0.02 s frames
    std::vector<int> order;
    struct Caller : Engine::Component {};
    auto& caller = world.Create("caller").AddComponent<Caller>();
    // Four frames of 0.02 s make 0.08 s, still short of 0.09, and the fifth brings the time to
    // 0.10. The call queued second has no delay and so runs first.
    Utilities::DelayedCall(0.09f, [&order] { order.push_back(1); });
    Utilities::DelayedCall(0.0f, [&order] { order.push_back(0); });
    world.World().Destroy(caller.GetSceneObject());
    world.Frames(4);
    EXPECT_EQ(order, std::vector<int>{0});
    world.Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
}

TEST(Shuffle, KeepsTheItemsRepeatsWithTheSeedAndDrawsNothingForOneItem) {
    const std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = [&](std::uint64_t seed) {
        // Shuffle takes no generator, so it draws from the runtime that is alive. A new runtime
        // for each call starts the sequence again from the seed.
        Engine::Runtime runtime(Engine::RuntimeOptions{0.02f, seed});
        std::vector<int> copy = items;
        Utilities::Shuffle(copy);
        return copy;
    };
    const std::vector<int> first = shuffled(7);
    EXPECT_EQ(first, shuffled(7));
    EXPECT_NE(first, items);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), items.begin()));

    Engine::Runtime runtime(Engine::RuntimeOptions{0.02f, 7});
    // This is the first number a fresh generator with seed 7 gives. If the runtime still returns
    // it after the shuffle, nothing was drawn for the single item.
    const std::uint32_t untouched = Engine::Random(7).NextUInt();
    std::vector<int> one{42};
    Utilities::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(runtime.GetRandom().NextUInt(), untouched);
}

}  // namespace

namespace {

struct Tuning : Engine::DataAsset {
    using Engine::DataAsset::DataAsset;
    float m_Speed = 1.0f;
    std::vector<int> m_Levels;
    // Reflection sees only the members listed here, so a new field has to be added to this list as
    // well.
    BOOST_DESCRIBE_CLASS(Tuning, (Engine::DataAsset), (m_Speed, m_Levels), (), ())
};

// Content picks the kind; code may hold it as the base.
struct BossTuning : Tuning {
    using Tuning::Tuning;
    int m_Phases = 1;
    BOOST_DESCRIBE_CLASS(BossTuning, (Tuning), (m_Phases), (), ())
};

// It has no ENGINE_REGISTER_ASSET line below, and that is why Clone logs it and returns null.
struct Unlisted : Engine::DataAsset {
    using Engine::DataAsset::DataAsset;
};

ENGINE_REGISTER_ASSET(Tuning)
ENGINE_REGISTER_ASSET(BossTuning)

TEST(AssetCopy, CloneAndSaveCopyTheFieldsOfTheSourcesOwnKindAndNameTheCopy) {
    BossTuning boss("Tuning");
    boss.m_Speed = 12.0f;
    boss.m_Levels = {1, 2};
    boss.m_Phases = 3;
    // The static type is now the base, so the copies must take their kind from the object itself
    // or m_Phases would be lost.
    const Tuning& source = boss;
    auto clone = Utilities::Clone(&source);
    auto saved = Utilities::Save(&source);
    EXPECT_EQ(clone->Name(), "Tuning(Clone)");
    EXPECT_EQ(saved->Name(), "Tuning");
    for (const Tuning* copy : {clone.get(), saved.get()}) {
        EXPECT_EQ(copy->m_Speed, 12.0f);
        EXPECT_EQ(copy->m_Levels, (std::vector<int>{1, 2}));
        const auto* kind = dynamic_cast<const BossTuning*>(copy);
        ASSERT_NE(kind, nullptr) << "a copy made through the base keeps the source's kind";
        EXPECT_EQ(kind->m_Phases, 3);
    }
    boss.m_Levels.push_back(3);  // a copy, not a view
    EXPECT_EQ(clone->m_Levels.size(), 2u);
}

TEST(AssetCopy, AnUnregisteredKindIsLoggedAndGivesNull) {
    Testing::TestWorld world;
    Unlisted source("Odd");
    EXPECT_EQ(Utilities::Clone(&source), nullptr);
    EXPECT_TRUE(world.Logged("the asset 'Odd'"));
}

TEST(AssetCopy, ANullSourceIsLoggedAndGivesDefaults) {
    Testing::TestWorld world;
    // With a null source the template argument is the only hint of the type, so the result is a
    // default Tuning and not null.
    auto copy = Utilities::Clone<Tuning>(nullptr);
    EXPECT_EQ(copy->m_Speed, 1.0f);
    EXPECT_TRUE(world.Logged("error: [Utilities] The data asset to copy was null; a default (anonymous namespace)::Tuning"));
}

}  // namespace
