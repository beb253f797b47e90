/*
 * Checks that CopyAsset, given a reference to a base class, builds a new asset of the source's
 * real type, and that an unregistered type gives null and a log line. Plain values and owned
 * sub-objects are duplicated, while handles to other assets go on naming the same asset. The types
 * sit in a named namespace and are registered at global scope between its two blocks.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetCopy.h"
#include "engine/data/DataAsset.h"
#include "engine/reflect/Registration.h"
#include "support/TestWorld.h"

namespace Engine::AssetCopyTest {

class Bonus {
public:
    virtual ~Bonus() = default;
    int m_Coins = 0;
    BOOST_DESCRIBE_CLASS(Bonus, (), (m_Coins), (), ())
};

// An outcome as a gate holds it: code knows the base, content picks the derived type.
class Outcome : public DataAsset {
public:
    float m_Value = 1;
    std::vector<std::string> m_Notes;
    BOOST_DESCRIBE_CLASS(Outcome, (DataAsset), (m_Value, m_Notes), (), ())
};

// Holds one field of each kind that a copy treats differently: a plain value, a handle that is
// shared, and a unique_ptr whose object must be made anew.
class DamageOutcome : public Outcome {
public:
    int m_Spread = 2;
    Handle<Outcome> m_Fallback;
    std::unique_ptr<Bonus> m_Bonus;
    BOOST_DESCRIBE_CLASS(DamageOutcome, (Outcome), (m_Spread, m_Fallback, m_Bonus), (), ())
};

// Has no registration below, which is what makes its copy fail.
class Unlisted : public DataAsset {};

}  // namespace Engine::AssetCopyTest

ENGINE_REGISTER_ASSET(Engine::AssetCopyTest::Outcome)
ENGINE_REGISTER_ASSET(Engine::AssetCopyTest::DamageOutcome)
ENGINE_REGISTER_TYPE(Engine::AssetCopyTest::Bonus)

namespace Engine::AssetCopyTest {
namespace {

TEST(AssetCopy, CopyThroughABaseIsOfTheSourcesOwnTypeWithItsFieldsAndTheGivenName) {
    Testing::TestWorld world;
    Outcome fallback;
    DamageOutcome source;
    source.SetName("Damage+5");
    source.m_Value = 5;
    source.m_Notes = {"jackpot"};
    source.m_Spread = 4;
    source.m_Fallback = &fallback;
    source.m_Bonus = std::make_unique<Bonus>();
    source.m_Bonus->m_Coins = 30;

    const Outcome& asBase = source;
    // The static type is Outcome on both sides, so only the cast that follows can show whether the
    // derived part survived.
    std::unique_ptr<Outcome> copy = CopyAsset(asBase, "Damage+5(Clone)");
    ASSERT_NE(copy, nullptr);
    auto* damage = dynamic_cast<DamageOutcome*>(copy.get());
    ASSERT_NE(damage, nullptr) << "the copy keeps the derived type";
    EXPECT_EQ(damage->Name(), "Damage+5(Clone)");
    EXPECT_EQ(damage->m_Value, 5);
    EXPECT_EQ(damage->m_Notes, std::vector<std::string>{"jackpot"});
    EXPECT_EQ(damage->m_Spread, 4);
    EXPECT_EQ(damage->m_Fallback.Get(), &fallback) << "references to other assets are kept";
    ASSERT_NE(damage->m_Bonus, nullptr);
    // Two unique_ptrs cannot own the same Bonus, so the address must differ while the coins match.
    EXPECT_NE(damage->m_Bonus.get(), source.m_Bonus.get());
    EXPECT_EQ(damage->m_Bonus->m_Coins, 30);

    // The copy is the caller's own: changing it leaves the source as it was.
    damage->m_Value = 9;
    damage->m_Bonus->m_Coins = 1;
    EXPECT_EQ(source.m_Value, 5);
    EXPECT_EQ(source.m_Bonus->m_Coins, 30);
    EXPECT_EQ(source.Name(), "Damage+5");
}

TEST(AssetCopy, AnUnregisteredTypeGivesNullAndSaysWhy) {
    Testing::TestWorld world;
    Unlisted source;
    source.SetName("Odd");
    EXPECT_EQ(CopyAsset(source, "Odd(Clone)"), nullptr);
    EXPECT_TRUE(world.Logged("the asset 'Odd' (Engine::AssetCopyTest::Unlisted) is not of a registered data-asset type"));
}

}  // namespace
}  // namespace Engine::AssetCopyTest
