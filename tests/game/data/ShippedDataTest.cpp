/*
 * Checks the data assets the game ships against what the game needs of them. The fixture loads the
 * data folder into a fresh world for each test and keeps the outcome, and the tests then look
 * assets up by type. The remote variables also go through a round trip: written out as text,
 * initialised with no remote source, then written out again and compared.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetLibrary.h"
#include "engine/data/Records.h"
#include "game/data/LocalVariables.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/data/shop/ShopData.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Data::Remote::RemoteVariables;

// The data assets the game ships, loaded as the game loads them (strictly: a typo in a field
// name fails here).
class ShippedDataTest : public ::testing::Test {
protected:
    ShippedDataTest() : world(MR_CONTENT_DIR) {
        // ASSERT macros can't be used in a constructor, so the result is kept for a test to assert
        // on.
        loaded = world.Runtime().GetAssets().LoadFolder("Programming/Assets/Data");
    }
    template <class T>
    T* Find() { return world.Runtime().GetAssets().FindFirst<T>(); }

    Testing::TestWorld world;
    bool loaded = false;
};

TEST_F(ShippedDataTest, EveryDataAssetLoads) {
    ASSERT_TRUE(loaded);
    EXPECT_NE(Find<Tarnel::Data::Local::PlayerData>(), nullptr);
    EXPECT_NE(Find<Tarnel::Data::LocalVariables>(), nullptr);
    EXPECT_NE(Find<Tarnel::Data::ShopData>(), nullptr);
    ASSERT_NE(Find<RemoteVariables>(), nullptr);
}

TEST_F(ShippedDataTest, RemoteVariablesOfferEveryRecordAndFallBackToThemselves) {
    auto* remote = Find<RemoteVariables>();
    ASSERT_NE(remote, nullptr);
    const auto& parameters = remote->m_Parameters;
    EXPECT_GE(parameters.m_StartLoopLevel, 1);
    // Levels count from 1, so the list's size is itself a valid start level. The cast keeps the
    // comparison signed.
    EXPECT_LE(parameters.m_StartLoopLevel, static_cast<int>(remote->m_LevelOrderData.m_LevelList.size()));
    EXPECT_FALSE(parameters.m_SkinList.empty());
    EXPECT_FALSE(remote->m_BossData.m_Datas.empty()) << "every level needs a boss entry";
    for (const char* id : {"Damage", "FireRate", "Level", "Income"}) {
        const auto& list = remote->m_IncrementalData.m_List;
        const auto found = std::ranges::find(list, std::string(id), &Tarnel::IncrementalIdle::IncrementalProperty::m_Id);
        ASSERT_NE(found, list.end()) << id;
        EXPECT_GE(found->m_Values.size(), 2u) << id;
    }

    remote->DataToJson();
    const std::string before = remote->GetOutPut("Parameters") + remote->GetOutPut("BossData") +
                               remote->GetOutPut("Incremental") + remote->GetOutPut("Popup");
    // LevelOrder is only checked for being filled; it takes no part in the before and after
    // comparison.
    EXPECT_FALSE(remote->GetOutPut("LevelOrder").empty()) << "each key stem has its output slot";
    remote->Initialize();  // no remote source configured: every key answers the asset's values
    EXPECT_TRUE(remote->m_IsReady);
    EXPECT_FALSE(world.Logged("RemoteVariables"));
    // Written out afresh, so the comparison sees the values as Initialize left them and not the
    // text of the first pass.
    remote->DataToJson();
    EXPECT_EQ(remote->GetOutPut("Parameters") + remote->GetOutPut("BossData") + remote->GetOutPut("Incremental") +
                  remote->GetOutPut("Popup"),
              before);
}

}  // namespace
