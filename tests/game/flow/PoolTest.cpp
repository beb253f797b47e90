// The two object pools over the shipped coin template: the manager's fixed pools hand out their
// copies in turn, the pooler lends out copies that are switched off and grows when allowed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "game/flow/pool/ObjectPooler.h"
#include "game/flow/pool/PoolManager.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Managers::Pool;
using Tarnel::Managers::PoolManager;
using Tarnel::Plugins::Pool::ObjectPooler;

constexpr const char* kCoin = "UI/RewardCoin";

TEST(PoolManager, HandsOutEachPoolsCopiesInTurnWhetherOrNotTheyAreInUse) {
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    Engine::SceneObject& object = world.Create("Pools");
    // The object is off while the component is added and its fields are filled. The pools are
    // built when it is switched on, so they see the finished list.
    object.SetActive(false);
    auto& manager = object.AddComponent<PoolManager>();
    // Both pools use the same template, so a difference between their copies comes from the pools
    // and not from the content.
    manager.m_Pools = {Pool{{}, Engine::TemplateRef{kCoin}, 3}, Pool{{}, Engine::TemplateRef{kCoin}, 1}};
    object.SetActive(true);

    std::vector<Engine::SceneObject*> handed;
    // A pool of 3 hands out copies 0, 1, 2 and then 0 again. Nothing is given back in between:
    // this manager does not look at whether a copy is in use.
    for (int i = 0; i < 4; ++i) handed.push_back(manager.GetPooledObject(0));
    EXPECT_NE(handed[0], handed[1]);
    EXPECT_NE(handed[1], handed[2]);
    EXPECT_EQ(handed[3], handed[0]) << "the fourth request of a pool of 3 is the first copy again";
    EXPECT_TRUE(handed[0]->ActiveSelf());
    EXPECT_NE(manager.GetPooledObject(1), handed[0]) << "each pool has its own copies";
    EXPECT_EQ(manager.GetPooledObject(2), nullptr) << "an index equal to the number of pools";

    world.World().Destroy(*handed[1]);
    world.Frames(1);
    // Three requests are a full round of the pool, so the turn passes the destroyed copy's place
    // once whatever position it starts from.
    for (int i = 0; i < 3; ++i) EXPECT_NE(manager.GetPooledObject(0), nullptr) << "a destroyed copy is skipped";
}

TEST(ObjectPooler, LendsCopiesThatAreOffAndGrowsOnlyWhenAllowed) {
    // Both modes run the same steps in a fresh world. They differ only at the sixth request, which
    // gives nothing for the fixed size and a new copy when the pool may grow.
    for (const bool canExpand : {false, true}) {
        SCOPED_TRACE(canExpand ? "may expand" : "fixed size");
        Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
        Engine::SceneObject& object = world.Create("Coins");
        object.SetActive(false);
        auto& pooler = object.AddComponent<ObjectPooler>();
        pooler.ObjectToPool = Engine::TemplateRef{kCoin};
        pooler.PoolSize = 5;
        pooler.PoolCanExpand = canExpand;
        // Switching on creates the five copies, so the template and the size have to be set above
        // this line.
        object.SetActive(true);

        ASSERT_EQ(pooler._pooledObjects.size(), 5u);
        // Copies are numbered from 0, so the fifth is "-4" and the one added by growing is "-5".
        EXPECT_EQ(pooler._pooledObjects[4]->Name(), "RewardCoin-4");
        EXPECT_EQ(pooler.WaitingPool()->Name(), "[SimpleObjectPooler] Coins");
        EXPECT_EQ(pooler._pooledObjects[0]->GetTransform().Parent(), &pooler.WaitingPool()->GetTransform());

        std::vector<Engine::SceneObject*> lent;
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject* copy = pooler.GetPooledInstance();
            ASSERT_NE(copy, nullptr);
            EXPECT_FALSE(copy->ActiveSelf()) << "handed out switched off";
            // Being switched on is what marks a copy as lent. Without this line the next request
            // would find the same copy off and return it again.
            copy->SetActive(true);
            lent.push_back(copy);
        }
        EXPECT_EQ(lent[0], pooler._pooledObjects[0].Get()) << "in creation order";
        Engine::SceneObject* sixth = pooler.GetPooledInstance();
        EXPECT_EQ(sixth != nullptr, canExpand);
        if (sixth) {
            EXPECT_EQ(sixth->Name(), "RewardCoin-5");
        }

        lent[2]->SetActive(false);
        // The sixth copy was handed out switched off too. Turning it on leaves lent[2] as the only
        // free copy, so the request below has a single right answer.
        if (sixth) sixth->SetActive(true);
        EXPECT_EQ(pooler.GetPooledInstance(), lent[2]) << "a copy given back is lent again";
    }
}

TEST(ObjectPooler, WithoutATemplateMakesNothing) {
    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    Engine::SceneObject& object = world.Create("Empty");
    // The object is already on, so the pooler sets itself up at once, before a template could be
    // assigned. It must then stay empty, answer requests with null and log the object's name.
    auto& pooler = object.AddComponent<ObjectPooler>();
    EXPECT_TRUE(pooler._pooledObjects.empty());
    EXPECT_EQ(pooler.GetPooledInstance(), nullptr);
    EXPECT_TRUE(world.Logged("'Empty' has no template object to pool"));
}

}  // namespace
