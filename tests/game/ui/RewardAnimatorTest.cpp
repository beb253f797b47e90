// The coin shower over the shipped coin template: coins borrowed from the pool for the whole
// shower, the callbacks' moments, a moving target, and the counting label.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/data/local/PlayerData.h"
#include "game/flow/pool/ObjectPooler.h"
#include "game/ui/reward/RewardAnimator.h"
#include "support/TestWorld.h"

namespace {

using Tarnel::Plugins::Pool::ObjectPooler;
using Tarnel::Plugins::RewardAnimator::RewardAnimator;

// One inactive object holds both the pool and the shower, and every reference is filled in before
// it is activated, so the components find their pool, points and label already set. The raw
// pointers refer to objects owned by the world.
class RewardAnimatorTest : public ::testing::Test {
protected:
    RewardAnimatorTest() {
        // Starting from default data leaves the level's coins at 0, which the label case without
        // an amount relies on.
        Tarnel::Data::Local::PlayerData::Instance()->m_Data = {};
        Engine::SceneObject& object = world.Create("Shower");
        object.SetActive(false);
        pool = &object.AddComponent<ObjectPooler>();
        pool->ObjectToPool = Engine::TemplateRef{"UI/RewardCoin"};
        pool->PoolCanExpand = false;
        shower = &object.AddComponent<RewardAnimator>();
        spawn = &world.Create("Spawn");
        target = &world.Create("Target");
        target->GetTransform().SetPosition({0.0f, 800.0f, 0.0f});
        label = &world.Create("Amount").AddComponent<Engine::TextLabel>();
        shower->m_Pool = pool;
        shower->m_SpawnPoint = spawn;
        shower->m_TargetPoint = target;
        shower->m_CurrencyAmountText = label;
        object.SetActive(true);
    }
    int CoinsOut() const {
        int out = 0;
        // ActiveSelf adds 0 or 1, so this counts the coins in use, whatever the size of the pool.
        for (const auto& coin : pool->_pooledObjects) out += coin->ActiveSelf();
        return out;
    }

    Testing::TestWorld world{std::filesystem::path(MR_CONTENT_DIR)};
    ObjectPooler* pool = nullptr;
    RewardAnimator* shower = nullptr;
    Engine::SceneObject* spawn = nullptr;
    Engine::SceneObject* target = nullptr;
    Engine::TextLabel* label = nullptr;
};

TEST_F(RewardAnimatorTest, EveryCoinFliesToTheMovingTargetBeforeTheShowerEndsAndGoesBackToThePool) {
    int started = 0, completed = 0;
    std::vector<int> outAtStart;
    auto run = [&] {
        // The count is taken inside the start callback, which shows that all the coins are already
        // out when it fires.
        shower->StartAnim([&] { ++started; outAtStart.push_back(CoinsOut()); }, [&] { ++completed; });
        world.Frames(20);
        target->GetTransform().SetPosition({300.0f, 900.0f, 0.0f});  // the counter moves mid-flight
        // The counters run on over both showers, so the loop waits for a rise above this value.
        // The limit of 200 frames turns a shower that never ends into a failed check, not a hang.
        const int before = completed;
        for (int frame = 0; frame < 200 && completed == before; ++frame) {
            EXPECT_EQ(CoinsOut(), 20) << "borrowed for the whole shower";
            world.Frames(1);
        }
    };
    run();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(outAtStart, std::vector<int>{20});
    EXPECT_EQ(CoinsOut(), 0) << "all given back together";
    // Returned coins keep their last position. A coin that had flown to the old target at (0, 800)
    // would be 300 off in x and 100 off in y, well outside the tolerance of 40.
    for (const auto& coin : pool->_pooledObjects) {
        const glm::vec3 at = coin->GetTransform().Position();
        EXPECT_NEAR(at.x, 300.0f, 40.0f) << coin->Name() << " followed the target";
        EXPECT_NEAR(at.y, 900.0f, 40.0f) << coin->Name();
    }
    // A copy, so the second shower's list is compared with the handles and order of the first.
    const std::vector<Engine::Handle<Engine::SceneObject>> coins = pool->_pooledObjects;
    run();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(pool->_pooledObjects, coins) << "a second shower reuses the same coins";
}

TEST_F(RewardAnimatorTest, TheLastCoinStartsItsStaggerAfterTheFirstAndCompletionWaitsForIt) {
    shower->m_PerCurrencyDelay = 0.02f;
    shower->m_MoveRadiusSpeed = 1000.0f;  // the drift takes one frame
    shower->m_MoveTargetSpeed = 1000.0f;
    bool completed = false;
    shower->StartAnim({}, [&] { completed = true; });
    int frames = 0;
    while (!completed && frames < 100) {
        world.Frames(1);
        ++frames;
    }
    // 19 staggers of 0.02 s, one frame each, then the last coin's drift and flight.
    EXPECT_GE(frames, 20);
    // The 19 staggers alone take 19 frames, so completion reported by an earlier coin would miss
    // the lower bound of 20, and a slower stagger would pass this upper one.
    EXPECT_LE(frames, 23);
}

TEST_F(RewardAnimatorTest, TheLabelCountsUpToTheAmount) {
    struct Case {
        const char* what;
        bool pretty;
        std::optional<std::int64_t> amount;  // named by the caller; else the level's coins (0)
        std::string last;
    };
    const std::vector<Case> cases{
        {"no coins print nothing after the sign", false, std::nullopt, "$"},
        {"a whole number", false, 1500, "$1500"},
        {"the short form", true, 1500, "$1.5K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Switching the object off and on again makes each case start from a fresh activation,
        // with a cleared label and the new settings in place.
        shower->GetSceneObject().SetActive(false);
        shower->m_PrettyValue = c.pretty;
        shower->m_CurrencyUpdateDelay = 0.1f;
        shower->m_CurrencyUpdateSpeed = 2.0f;
        shower->GetSceneObject().SetActive(true);
        // The amount is named after activation, so it has to replace the level's coins that the
        // label would otherwise show.
        if (c.amount) shower->ShowAmount(*c.amount);
        EXPECT_EQ(label->Text(), "") << "cleared when shown";
        // Six frames of 0.02 s are 0.12 s, just past the update delay of 0.1 s.
        world.Frames(6);
        // With an amount the text may be part way through its count here, so only the empty case
        // has a fixed value to check.
        if (!c.amount) {
            EXPECT_EQ(label->Text(), "$");
        }
        world.Frames(40);
        EXPECT_EQ(label->Text(), c.last);
    }
}

}  // namespace
